#pragma once
// The world's places by their sound: a town, the jungle, the coast. The scene files name them
// on an "AmbienceZone" ("sound": "Town"); the zone plays the synthesised loop of its place.
#include "platform/audio/AmbienceZone.h"

namespace sawari {

class ComponentRegistry;

class WorldAmbienceZone : public AmbienceZone {
public:
    enum class Sound { Jungle, Coast, Town };
    Sound sound = Sound::Jungle;

    // A clip named in the file wins over the place's own.
    std::shared_ptr<const AudioClip> SoundClip() const override {
        return clip ? clip : ClipFor(sound);
    }
    static std::shared_ptr<const AudioClip> ClipFor(Sound sound);
};

// Registers the world's zones as "AmbienceZone", in place of the engine's zone without names.
void RegisterWorldAmbience(ComponentRegistry& registry);

}  // namespace sawari
