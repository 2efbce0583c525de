#pragma once
// The sound of one place (jungle, coast, town): a looped positional source on the zone's object
// at full volume within `radius`, fading with distance (radius / distance) out to `maxDistance`.
// Zones start at a point of the loop of their own, so two zones of one kind do not beat.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class AudioSource;

class AmbienceZone : public Behaviour {
public:
    enum class Sound { Jungle, Coast, Town };
    Sound sound = Sound::Jungle;
    float volume = 0.6f;
    float radius = 25.0f;        // m
    float maxDistance = 250.0f;  // m
    // Overrides `sound` when set.
    std::shared_ptr<const AudioClip> clip;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    AudioSource* source() const { return source_.get(); }
    static std::shared_ptr<const AudioClip> ClipFor(Sound sound);

private:
    void Apply();
    Ref<AudioSource> source_;
};

}  // namespace sawari
