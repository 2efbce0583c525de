/*
 * Moves its object each frame from input in a fixed order: turn, try a step forward or back, then
 * put the feet on the ground below. speed_ keeps the speed of the step really taken.
 */
#include "game/StandInWalker.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/physics/Physics.h"

namespace sawari {

void StandInWalker::Update() {
    // Cleared first, so a locked or blocked frame reports 0.
    speed_ = 0;
    if (ThirdPersonInput* in = gameObject().GetComponent<ThirdPersonInput>()) {
        if (in->lockInput || in->lockMoveInput) return;
    }
    const float dt = Time::deltaTime();
    float turn = Input::GetAxis("Horizontal") * turnSpeed * dt +
                 Input::GetAxis("Mouse X") * (Input::GetKey("Mouse1") ? mouseTurn : 0.0f);
    Transform& t = transform();
    if (turn != 0) t.SetRotation(Quat::Euler({0, t.eulerAngles().y + turn, 0}));
    float forward = Mathf::Clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    float v = Input::GetKey("LeftShift") || Input::GetButton("RB") ? sprintSpeed : walkSpeed;
    Vector3 dir = t.forward() * (forward < 0 ? -1.0f : 1.0f);
    // Backing up runs at half speed: 4 m/s with the stick fully back becomes 2 m/s, or 0.033 m in
    // a frame of 1/60 s.
    float step = std::fabs(forward) * v * (forward < 0 ? 0.5f : 1.0f) * dt;
    Vector3 pos = t.position();
    if (step > 0) {
        // A wall (not a trigger) just ahead at knee or chest height stops the walk.
        RaycastHit hit;
        bool blocked = false;
        for (float h : {0.5f, 1.2f}) {
            if (Physics::Raycast(pos + Vector3(0, h, 0), dir, hit, step + radius,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)) {
                blocked = true;
            }
        }
        if (!blocked) pos += dir * step, speed_ = step / dt;
    }
    // Feet on whatever lies below, within a step.
    RaycastHit ground;
    if (Physics::Raycast(pos + Vector3(0, stepHeight + 0.5f, 0), Vec3::down, ground, 40,
                         Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)) {
        // The ray starts 1.1 m above the feet with the default stepHeight. A surface more than
        // stepHeight higher is ignored and the old height kept.
        if (ground.point.y <= pos.y + stepHeight) pos.y = ground.point.y;
    }
    t.SetPosition(pos);
}

}  // namespace sawari
