#pragma once
#include "platform/math/Math.h"

namespace sawari {

class Transform;
class qvThirdPersonCamera;

// Walks a character toward a point as a player would: turns the follow camera that way and
// pushes the stick forward ("Vertical" of the scripted input), slower on the last 1.5 m.
// True, with the stick let go, once the character is within `within` metres.
bool ScriptedWalkTo(const Transform& walker, qvThirdPersonCamera* camera, const Vector3& target,
                    float within, float slowStick);

}  // namespace sawari
