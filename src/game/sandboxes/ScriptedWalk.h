#pragma once
#include "platform/core/Time.h"
#include "platform/math/Math.h"

namespace sawari {

class Transform;
class qvThirdPersonCamera;

// Walks a character toward a point as a player would: turns the follow camera that way and
// pushes the stick forward ("Vertical" of the scripted input), slower on the last 1.5 m.
// True, with the stick let go, once the character is within `within` metres.
bool ScriptedWalkTo(const Transform& walker, qvThirdPersonCamera* camera, const Vector3& target,
                    float within, float slowStick);
// Lets go of the stick ("Horizontal" and "Vertical" of the scripted input).
void ReleaseScriptedStick();

// Where a scripted story stands: its phase, when that began, and whether the phase's one key
// tap was made. Moving on lets go of the stick.
template <class Phase>
struct ScriptedPhase {
    Phase phase;
    float start = 0;  // s, scaled time
    bool tapped = false;

    explicit ScriptedPhase(Phase first) : phase(first) {}
    void Next(Phase p) {
        phase = p;
        start = Time::time();
        tapped = false;
        ReleaseScriptedStick();
    }
    // True once per phase, when `t` first passes `after`: the moment for the phase's tap.
    bool TapDue(float t, float after) {
        if (tapped || !(t > after)) return false;
        tapped = true;
        return true;
    }
};

}  // namespace sawari
