/*
 * Feeds a group of particle systems from one number. OnEnable fills two parallel lists, the
 * systems and their stored emission, and both emit methods walk them by index. Emit sets amounts
 * outright and ends with a sound, while EmitMultiply scales the stored emission. Clip choice,
 * pitch and scaled emission draw from the same random generator, so adding or reordering draws
 * changes the later ones.
 */
#include "riding/effects/qvParticleEmitter.h"

#include <algorithm>

namespace sawari {

using CountMode = MinMaxCurve::Mode;

void qvParticleEmitter::OnEnable() {
    CaptureEmissions(*this, particleSystems, emissons);
}

// A null result covers both a system that is gone and one just switched off, so callers skip
// feeding in either case.
ParticleSystem* qvParticleEmitter::SwitchEmission(size_t i, bool on) {
    ParticleSystem* ps = particleSystems[i].get();
    if (!ps) return nullptr;
    ps->emission.enabled = on;
    return on ? ps : nullptr;
}

void qvParticleEmitter::Emit(float value) {
    for (size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        ParticleSystem* ps = SwitchEmission(i, value != 0);
        if (!ps) continue;
        // The stored bursts decide between rate and burst feeding, but the live bursts are walked
        // below. A value of 3 with two constant bursts emits 6 particles; fractions are cut, so
        // 2.7 counts as 2.
        if (emissons[i].bursts.empty()) {
            ps->emission.rateOverTimeMultiplier = value;
            continue;
        }
        for (const ParticleSystem::Burst& b : ps->emission.bursts) {
            if (b.count.mode == CountMode::Constant || b.count.mode == CountMode::TwoConstants)
                ps->Emit(static_cast<int>(value));
        }
    }
    PlayOneShot();
}

void qvParticleEmitter::EmitMultiply(float multiplier) {
    for (size_t i = 0; i < particleSystems.size() && i < emissons.size(); ++i) {
        if (ParticleSystem* ps = SwitchEmission(i, multiplier != 0)) {
            EmitScaled(*ps, emissons[i], multiplier, random_);
        }
    }
}

namespace {
// As `curve = MinMaxCurve(value)`, without building and moving a curve when it already is a
// plain constant: the exhaust sets both values of every system each frame.
void SetConstant(MinMaxCurve& curve, float value) {
    // Leftover keys, bounds or a multiplier would survive a write to the constant alone, so a
    // curve with them is replaced whole.
    const bool plain = curve.mode == CountMode::Constant && curve.curve.length() == 0 &&
                       curve.constantMin == 0 && curve.constantMax == 0 &&
                       curve.curveMultiplier == 1;
    if (plain) {
        curve.constant = value;
    } else {
        curve = MinMaxCurve(value);
    }
}
}  // namespace

void qvParticleEmitter::SetStartSpeed(float speed) {
    for (const Ref<ParticleSystem>& ps : particleSystems)
        if (ps) SetConstant(ps->main.startSpeed, speed);
}

void qvParticleEmitter::SetStartSize(float size) {
    for (const Ref<ParticleSystem>& ps : particleSystems)
        if (ps) SetConstant(ps->main.startSize, size);
}

void qvParticleEmitter::PlayOneShot() {
    if (!audioSource || audioClipList.empty()) return;
    // The draw can equal the upper bound, hence the cap: with 3 clips, 2.4 picks index 2 and 3.0
    // is brought back to 2.
    const int pick = std::min(static_cast<int>(RandomRange(0, float(audioClipList.size()))),
                              static_cast<int>(audioClipList.size()) - 1);
    audioSource->clip = audioClipList[size_t(pick)];
    audioSource->pitch = RandomRange(1 - randomPitchRange, 1 + randomPitchRange);
    audioSource->Play();
}

// Takes a builder typed to this class so that a subclass can pass its own through As and add
// further fields afterwards.
void qvParticleEmitter::AddFields(ComponentTypeBuilder<qvParticleEmitter> b) {
    b.Field("randomPitchRange", &qvParticleEmitter::randomPitchRange).Range(0, 1);
}

void qvParticleEmitter::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<qvParticleEmitter>("qvParticleEmitter").As<qvParticleEmitter>());
}

}  // namespace sawari
