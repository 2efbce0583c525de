/*
 * Orbits a camera round a target. Input changes yaw, pitch and a zoom offset at any time;
 * LateUpdate turns them into a position once per frame. `wanted_` is a copy of the chosen state
 * and `current_` the framing on screen, which Blend moves towards it. After that the yaw may swing
 * round behind a moving target, and sphere casts shorten the way to the pivot and then back to the
 * camera where something blocks it.
 */
#include "platform/packages/character/ThirdPersonCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace sawari {

const ThirdPersonCameraState* ThirdPersonCamera::FindState(const std::string& stateName) const {
    for (const ThirdPersonCameraState& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

void ThirdPersonCamera::ChangeState(const std::string& stateName, bool smooth) {
    const ThirdPersonCameraState* s = FindState(stateName);
    if (!s) {
        Debug::LogWarning("ThirdPersonCamera: no state named '", stateName, "'");
        return;
    }
    wanted_ = *s;
    // Keeps LateUpdate from putting the first state over a choice made before the first frame.
    initialised_ = true;
    // The zoom is an offset from the state's own default distance, so it starts again with each
    // state.
    zoom_ = 0;
    if (!smooth) {
        current_ = wanted_;
    } else {
        current_.name = wanted_.name;  // the name switches now; the framing follows
        current_.smooth = wanted_.smooth;
    }
}

void ThirdPersonCamera::ResetState() {
    if (states.empty()) return;
    ChangeState(states.front().name, true);
}

void ThirdPersonCamera::Start() {
    // Starts looking the way the target faces, unless SetOrbit has already chosen the angles.
    if (!orbitSet_ && target) yaw_ = Quat::EulerAngles(target->rotation()).y;
}

void ThirdPersonCamera::SetOrbit(float yawDegrees, float pitchDegrees) {
    yaw_ = yawDegrees;
    pitch_ = pitchDegrees;
    orbitSet_ = true;
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
    // Any look input restarts the wait before the view follows the target's heading again.
    if (x != 0 || y != 0) sinceLook_ = 0;
    yaw_ = Mathf::Repeat(yaw_ + x * xMouseSensitivity, 360);
    pitch_ = std::clamp(pitch_ - y * yMouseSensitivity, current_.yMinLimit, current_.yMaxLimit);
}

void ThirdPersonCamera::Zoom(float amount) {
    if (amount == 0) return;
    float d = current_.defaultDistance + zoom_ - amount * zoomSpeed;
    d = std::clamp(d, wanted_.minDistance, wanted_.maxDistance);
    // Stored after clamping, so scrolling past a limit builds up nothing: with a default of 1.3
    // and a maximum of 1.6, a request for 2.0 leaves an offset of 0.3.
    zoom_ = d - wanted_.defaultDistance;
}

// Only the yaw turns the sideways offset, so looking up or down does not move the pivot.
Vector3 ThirdPersonCamera::pivot() const {
    const Transform* follow = target.get();
    if (!follow) return transform().position();
    Quaternion yaw = yawRotation();
    return follow->position() + Vector3(0, current_.height, 0) +
           yaw * Vector3(current_.right, 0, 0);
}

void ThirdPersonCamera::Blend(float dt) {
    // A share of the remaining gap: a rate of 10 over 0.02 s closes 0.2 of it. The clamp makes a
    // long frame land on the wanted framing instead of passing it.
    float t = Mathf::Clamp01(wanted_.smooth * dt);
    current_.defaultDistance = Mathf::Lerp(current_.defaultDistance, wanted_.defaultDistance, t);
    current_.height = Mathf::Lerp(current_.height, wanted_.height, t);
    current_.right = Mathf::Lerp(current_.right, wanted_.right, t);
    current_.fov = Mathf::Lerp(current_.fov, wanted_.fov, t);
    // Limits and follow settings switch at once; only the framing values above are eased.
    current_.minDistance = wanted_.minDistance;
    current_.maxDistance = wanted_.maxDistance;
    current_.yMinLimit = wanted_.yMinLimit;
    current_.yMaxLimit = wanted_.yMaxLimit;
    current_.followDelay = wanted_.followDelay;
    current_.followRate = wanted_.followRate;
    current_.followAhead = wanted_.followAhead;
}

void ThirdPersonCamera::LateUpdate() {
    if (!initialised_ && !states.empty()) {
        current_ = wanted_ = states.front();
        initialised_ = true;
        distance_ = current_.defaultDistance;
    }
    float dt = Time::deltaTime();
    Blend(dt);
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = current_.fov;
    if (!target) return;
    sinceLook_ += dt;
    Vector3 now = target->position();
    // A negative value in the state means the camera's own setting applies.
    const float delay = current_.followDelay >= 0 ? current_.followDelay : followDelay;
    const float rate = current_.followRate >= 0 ? current_.followRate : followRate;
    if (hasLastTarget_ && dt > 0 && sinceLook_ >= delay) {
        Vector3 moved = now - lastTarget_;
        // Height is dropped so that a jump or fall neither counts as speed nor tilts the heading.
        moved.y = 0;
        if (Vec3::Magnitude(moved) / dt > followSpeed) {
            float heading = Quat::EulerAngles(Quat::LookRotation(moved, Vec3::up)).y;
            // Compares the shorter way round, so 350 and 10 are 20 degrees apart. A target heading
            // further off than `followAhead`, such as one running at the camera, leaves the yaw
            // alone.
            if (std::fabs(Mathf::DeltaAngle(yaw_, heading)) <= current_.followAhead) {
                yaw_ = Mathf::LerpAngle(yaw_, heading, Mathf::Clamp01(rate * dt));
            }
        }
    }
    lastTarget_ = now;
    hasLastTarget_ = true;
    // Needed again here because SetOrbit does not clamp and a new state may have narrower limits.
    pitch_ = std::clamp(pitch_, current_.yMinLimit, current_.yMaxLimit);
    Quaternion view = Quat::Euler(pitch_, yaw_, 0);
    // First from inside the character up to the pivot: a pivot over the head may be in a roof.
    Vector3 anchor = now + Vector3(0, std::min(anchorHeight, current_.height), 0);
    Vector3 from = pivot();
    Vector3 rise = from - anchor;
    float riseLength = Vec3::Magnitude(rise);
    // With the pivot practically on the anchor there is no direction to cast in, and dividing
    // would blow up.
    if (riseLength > 1e-4f) {
        Vector3 up = rise / riseLength;
        from = anchor + up * Clearance(anchor, up, riseLength);
    }
    Vector3 back = view * Vec3::back;
    float wantedDistance =
        std::clamp(current_.defaultDistance + zoom_, current_.minDistance, current_.maxDistance);
    float allowed = Clearance(from, back, wantedDistance);
    // In at once, out smoothly: a wall must never be seen through, a gap need not be trusted.
    distance_ = allowed < distance_ ? allowed : std::min(allowed, distance_ + pullInSpeed * dt);
    transform().SetPosition(from + back * distance_);
    transform().SetRotation(view);
}

// Free length along the direction for a sphere of `clipRadius`, stopping 0.05 m short of a hit: a
// hit at 2.0 gives 1.95, and one nearer than 0.05 gives 0. Triggers do not block.
float ThirdPersonCamera::Clearance(const Vector3& from, const Vector3& direction,
                                   float length) const {
    RaycastHit hit;
    if (Physics::SphereCast(from, clipRadius, direction, hit, length, cullingLayer,
                            QueryTriggerInteraction::Ignore)) {
        return std::max(0.0f, hit.distance - 0.05f);
    }
    return length;
}

}  // namespace sawari
