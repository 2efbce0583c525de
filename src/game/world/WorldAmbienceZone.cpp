/*
 * Chooses the looped clip for a kind of place and registers the zone's fields, so a scene file can
 * pick the place by name or give a clip of its own.
 */
#include "game/world/WorldAmbienceZone.h"

#include "platform/audio/AudioClips.h"
#include "platform/core/ComponentRegistry.h"

namespace sawari {

std::shared_ptr<const AudioClip> WorldAmbienceZone::ClipFor(Sound sound) {
    const AudioClips& clips = AudioClips::Shared();
    switch (sound) {
        case Sound::Coast:
            return clips.coastWaves;
        case Sound::Town:
            return clips.townTraffic;
        case Sound::Jungle:
            break;
    }
    // Jungle breaks out of the switch to here, so a value outside the enum also gets a clip.
    return clips.jungleAmbience;
}

void RegisterWorldAmbience(ComponentRegistry& registry) {
    // The names stand in the order of the Sound enum; keep the two in step.
    registry.Register<WorldAmbienceZone>("AmbienceZone")
        .Enum("sound", &WorldAmbienceZone::sound, {"Jungle", "Coast", "Town"})
        .Asset("clip", &WorldAmbienceZone::clip, "clip")
        .Field("volume", &WorldAmbienceZone::volume)
        .Field("radius", &WorldAmbienceZone::radius, "m")
        .Field("maxDistance", &WorldAmbienceZone::maxDistance, "m");
}

}  // namespace sawari
