/*
 * Watches the mission stage each frame; a rise plays the chime and starts a countdown that fades
 * the objective text from green back to its own colour. Awake makes the audio source and Start
 * records the resting colour.
 */
#include "game/world/ErrandCue.h"

#include <algorithm>

#include "game/world/CueSounds.h"
#include "mission/MissionMangerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace sawari {

void ErrandCue::Awake() {
    AudioSource& s = gameObject().AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.spatialBlend = 0;
    source_ = &s;
}

void ErrandCue::Start() {
    if (Text* t = objective.get()) objectiveColor_ = t->color;
}

void ErrandCue::LateUpdate() {
    if (MissionMangerScript* m = MissionMangerScript::instance.get()) {
        float stage = m->CurrMissionIndex;
        // The stage only moves forward; taking the call (0 → 0.5) is the first errand done.
        if (stage_ >= 0 && stage > stage_) {
            ++cues_;
            if (AudioSource* s = source_.get()) s->PlayOneShot(CueSounds::Shared().errandDone);
            flash_ = flashSeconds;
        }
        // Stored even when nothing rang, so the first stage seen, whatever its value, is just the
        // baseline.
        stage_ = stage;
    }
    if (Text* t = objective.get(); t && flash_ > 0) {
        // Clamping at zero makes the last step write exactly the resting colour.
        flash_ = std::max(flash_ - Time::deltaTime(), 0.0f);
        // With 0.6 s left of 1.2 the glow is 0.5, halfway between the two colours.
        float glow = flash_ / flashSeconds;
        const Color bright{0.55f, 1, 0.55f, 1};
        t->color =
            Color{objectiveColor_.r + (bright.r - objectiveColor_.r) * glow,
                  objectiveColor_.g + (bright.g - objectiveColor_.g) * glow,
                  objectiveColor_.b + (bright.b - objectiveColor_.b) * glow, objectiveColor_.a};
    }
}

}  // namespace sawari
