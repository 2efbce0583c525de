/*
 * Steers with the camera's yaw and the forward stick alone, so it has to be called again each
 * frame until it returns true.
 */
#include "game/sandboxes/ScriptedWalk.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "riding/character/qvThirdPersonCamera.h"

namespace sawari {

bool ScriptedWalkTo(const Transform& walker, qvThirdPersonCamera* camera, const Vector3& target,
                    float within, float slowStick) {
    Vector3 to = target - walker.position();
    // Height is dropped, so a target above or below the walker can still be reached.
    to.y = 0;
    float distance = Vec3::Magnitude(to);
    if (distance <= within) {
        Input::Script().SetAxis("Vertical", 0);
        return true;
    }
    float yaw = Quat::EulerAngles(Quat::LookRotation(to, Vec3::up)).y;
    if (camera) camera->SetOrbit(yaw, 15);
    Input::Script().SetAxis("Vertical", distance > 1.5f ? 1.0f : slowStick);
    return false;
}

void ReleaseScriptedStick() {
    Input::Script().SetAxis("Vertical", 0);
    Input::Script().SetAxis("Horizontal", 0);
}

}  // namespace sawari
