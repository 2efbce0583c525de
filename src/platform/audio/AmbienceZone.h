#pragma once
// The sound of one place: `clip` looped by a positional source on the zone's object at full
// volume within `radius`, fading with distance (radius / distance) out to `maxDistance`. Zones
// start at a point of the loop of their own, so two zones of one clip do not beat. Which places
// there are and how they sound is the game's.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class AudioSource;

class AmbienceZone : public Behaviour {
public:
    float volume = 0.6f;
    float radius = 25.0f;                   // m
    float maxDistance = 250.0f;             // m
    std::shared_ptr<const AudioClip> clip;  // none: the zone is silent

    // What plays: `clip` here; a zone of the game's may pick its own when none is set.
    virtual std::shared_ptr<const AudioClip> SoundClip() const { return clip; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    AudioSource* source() const { return source_.get(); }

private:
    void Apply();
    Ref<AudioSource> source_;
};

}  // namespace sawari
