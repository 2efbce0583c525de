/*
 * Mixes a motorcycle's engine sound from separate audio sources. StartEngineSound and
 * StopEngineSound run the four loops, and UpdateSound sets their volumes and pitch from the load
 * without starting them. The reverse loop and the one-shots go their own ways through PlaySound
 * and PlayOneShot. Sources are fetched through Required, so an empty one is logged and skipped
 * while the others carry on.
 */
#include "riding/motorcycle/qvEngineSound.h"

#include <array>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"

namespace sawari {

AudioSource* qvEngineSound::Required(const Ref<AudioSource>& source, const char* field) {
    if (AudioSource* s = source.get()) return s;
    Debug::LogErrorOnce(
        this, std::string("qvEngineSound on '") + gameObject().name() + "' has no " + field);
    return nullptr;
}

// The order must match the volumes array in UpdateSound, which is paired with it by index. The
// entries refer to this component's own fields, so the array must not outlive it.
std::array<qvEngineSound::Loop, 4> qvEngineSound::Loops() const {
    return {{{idleAudioSource, "idleAudioSource"},
             {lowAudioSource, "lowAudioSource"},
             {midAudioSource, "midAudioSource"},
             {highAudioSource, "highAudioSource"}}};
}

void qvEngineSound::UpdateSound(float rpm, bool inside) {
    const float a = Mathf::Clamp01(rpm);
    // Over the full load range volume runs from 0.5 to 1.2 and pitch from 0.8 to 1.5.
    volumeLevel = 0.5f + 0.7f * a;
    pitchLevel = 0.8f + 0.7f * a;
    // Below half load the unclamped rpm shapes the low and mid weights, so a negative rpm
    // silences them rather than reading as idle.
    float low, mid;
    if (rpm < 0.5f) {
        low = Mathf::Clamp01(0.5f * rpm);
        mid = 1.5f * low - 0.5f;
    } else {
        low = 1.0f - 0.75f * a;
        mid = 1.0f - 0.5f * a;
    }
    const float high = 2.0f * a - 1.0f;
    const float v = inside ? inSidevolume : outSidevolume;
    // The raw weights can leave 0..1, so they are clamped before scaling: at a load of 0.2, high
    // is -0.6 and becomes silent.
    lowRPM = Mathf::Clamp01(low) * v;
    midRPM = Mathf::Clamp01(mid) * v;
    highRPM = Mathf::Clamp01(high) * v;

    // Idle fades out linearly and skips volumeLevel. At load 0.8 with v = 1, volumeLevel is 1.06
    // and the volumes are 0.2, 0.424, 0.636 and 0.636.
    const float volumes[] = {v * (1.0f - a), lowRPM * volumeLevel, volumeLevel * midRPM,
                             volumeLevel * highRPM};
    const std::array<Loop, 4> loops = Loops();
    for (size_t i = 0; i < loops.size(); ++i) {
        if (AudioSource* s = Required(loops[i].source, loops[i].field)) {
            s->volume = volumes[i];
            s->pitch = pitchLevel;
        }
    }
}

void qvEngineSound::PlaySound(AudioSourceType type, bool play) {
    if (type != AudioSourceType::ReverseSound) return;
    AudioSource* s = Required(reverseAudioSource, "reverseAudioSource");
    if (!s) return;
    // The isPlaying tests let this be called repeatedly with the same flag without restarting the
    // loop.
    if (play && !s->isPlaying()) s->Play();
    if (!play && s->isPlaying()) s->Stop();
}

void qvEngineSound::StartEngineSound() {
    for (const Loop& l : Loops()) {
        AudioSource* s = Required(l.source, l.field);
        if (s && !s->isPlaying()) s->Play();
    }
}

void qvEngineSound::StopEngineSound() {
    for (const Loop& l : Loops())
        if (AudioSource* s = Required(l.source, l.field)) s->Stop();
}

void qvEngineSound::PlayOneShot(AudioSourceType type) {
    // Points at the member to avoid copying the shared pointer. Types without a one-shot return in
    // the default case, so it is set once the switch is passed.
    const std::shared_ptr<const AudioClip>* clip = nullptr;
    switch (type) {
        case AudioSourceType::EngineStart:
            clip = &acEngineStart;
            break;
        case AudioSourceType::EngineStop:
            clip = &acEngineStop;
            break;
        case AudioSourceType::Brake:
            clip = &acBrake;
            break;
        case AudioSourceType::GearShifting:
            clip = &acGearShift;
            break;
        default:
            return;
    }
    // Tested before the source, so an unset optional clip stays silent without logging a missing
    // source.
    if (!*clip) return;
    if (AudioSource* s = Required(nonSpatialSource, "nonSpatialSource")) s->PlayOneShot(*clip);
}

void qvEngineSound::RegisterFields(ComponentRegistry& r) {
    using E = qvEngineSound;
    // Each Range applies to the field named just before it, so the pairs must stay together.
    r.Register<E>("qvEngineSound")
        .Field("inSidevolume", &E::inSidevolume)
        .Range(0, 10)
        .Field("outSidevolume", &E::outSidevolume)
        .Range(0, 10)
        .Reference("idleAudioSource", &E::idleAudioSource, "AudioSource")
        .Reference("lowAudioSource", &E::lowAudioSource, "AudioSource")
        .Reference("midAudioSource", &E::midAudioSource, "AudioSource")
        .Reference("highAudioSource", &E::highAudioSource, "AudioSource")
        .Reference("reverseAudioSource", &E::reverseAudioSource, "AudioSource")
        .Reference("nonSpatialSource", &E::nonSpatialSource, "AudioSource");
}

}  // namespace sawari
