#pragma once
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "riding/common/qvRidingBehaviour.h"
#include "riding/motorcycle/AudioSourceType.h"

namespace sawari {

class ComponentRegistry;

// The motorcycle's engine as heard: four loops cross-faded by engine load, a reverse loop, and
// one-shots for start, stop, brake and gear shift.
class qvEngineSound : public qvRidingBehaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    std::shared_ptr<AudioMixerGroup> audioMixerGroup;  // carried for the scene, not read
    float inSidevolume = 0.5f;                         // loop volume scale with the listener inside
    float outSidevolume = 1.0f;                      // loop volume scale with the listener outside
    std::shared_ptr<const AudioClip> acEngineStart;  // optional; its length times the start
    std::shared_ptr<const AudioClip> acEngineStop;   // optional; its length times the stop
    std::shared_ptr<const AudioClip> acBrake;        // optional
    std::shared_ptr<const AudioClip> acGearShift;    // optional
    Ref<AudioSource> idleAudioSource;
    Ref<AudioSource> lowAudioSource;
    Ref<AudioSource> midAudioSource;
    Ref<AudioSource> highAudioSource;
    Ref<AudioSource> reverseAudioSource;
    Ref<AudioSource> nonSpatialSource;  // plays the one-shots

    // Operations.
    // rpm: engine load 0..1 (clamped where it matters).
    virtual void UpdateSound(float rpm, bool inside);
    // Only ReverseSound: starts (when not playing) or stops (when playing) the reverse loop.
    virtual void PlaySound(AudioSourceType type, bool play);
    virtual void StartEngineSound();
    // The four engine loops; the reverse loop is left alone.
    virtual void StopEngineSound();
    virtual void PlayOneShot(AudioSourceType type);

    // State from the last update.
    bool isReversing = false;  // carried, not read
    float volumeLevel = 0;
    float pitchLevel = 0;
    float lowRPM = 0;
    float midRPM = 0;
    float highRPM = 0;

private:
    // The four engine loops, idle to high, with their field names for the log.
    struct Loop {
        const Ref<AudioSource>& source;
        const char* field;
    };
    std::array<Loop, 4> Loops() const;
    // The source, or none after logging once that the scene left it empty.
    AudioSource* Required(const Ref<AudioSource>& source, const char* field);
};

}  // namespace sawari
