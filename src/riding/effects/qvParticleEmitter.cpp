#include "riding/effects/qvParticleEmitter.h"

#include <algorithm>

namespace sawari {

using CountMode = MinMaxCurve::Mode;

void qvParticleEmitter::OnEnable() {
    particleSystems.clear();
    emissons.clear();
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) {
        Emission e;
        e.rateOverTimeMultiplier = ps->emission.rateOverTimeMultiplier;
        e.rateOverDistanceMultiplier = ps->emission.rateOverDistanceMultiplier;
        for (const ParticleSystem::Burst& b : ps->emission.bursts)
            e.bursts.push_back({b.count.constant, b.count.constantMin, b.count.constantMax});
        ps->emission.enabled = false;
        particleSystems.emplace_back(ps);
        emissons.push_back(std::move(e));
    }
}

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
        ParticleSystem* ps = SwitchEmission(i, multiplier != 0);
        if (!ps) continue;
        const Emission& stored = emissons[i];
        if (stored.bursts.empty()) {
            ps->emission.rateOverTimeMultiplier = stored.rateOverTimeMultiplier * multiplier;
            ps->emission.rateOverDistanceMultiplier =
                stored.rateOverDistanceMultiplier * multiplier;
            continue;
        }
        // The burst kinds come from the system; the counts from what was stored.
        const size_t n = std::min(stored.bursts.size(), ps->emission.bursts.size());
        for (size_t b = 0; b < n; ++b) {
            const Emission::Burst& s = stored.bursts[b];
            switch (ps->emission.bursts[b].count.mode) {
                case CountMode::Constant:
                    ps->Emit(static_cast<int>(s.burstConstant * multiplier));
                    break;
                case CountMode::TwoConstants:
                    ps->Emit(static_cast<int>(RandomRange(s.burstConstantMin, s.burstConstantMax) *
                                              multiplier));
                    break;
                default:
                    break;
            }
        }
    }
}

void qvParticleEmitter::SetStartSpeed(float speed) {
    for (const Ref<ParticleSystem>& ps : particleSystems)
        if (ps) ps->main.startSpeed = MinMaxCurve(speed);
}

void qvParticleEmitter::SetStartSize(float size) {
    for (const Ref<ParticleSystem>& ps : particleSystems)
        if (ps) ps->main.startSize = MinMaxCurve(size);
}

void qvParticleEmitter::PlayOneShot() {
    if (!audioSource || audioClipList.empty()) return;
    const int pick = std::min(static_cast<int>(RandomRange(0, float(audioClipList.size()))),
                              static_cast<int>(audioClipList.size()) - 1);
    audioSource->clip = audioClipList[size_t(pick)];
    audioSource->pitch = RandomRange(1 - randomPitchRange, 1 + randomPitchRange);
    audioSource->Play();
}

// xorshift32.
float qvParticleEmitter::RandomRange(float lo, float hi) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    const float u = float(random_ >> 8) / float(1u << 24);
    return lo + (hi - lo) * u;
}

}  // namespace sawari
