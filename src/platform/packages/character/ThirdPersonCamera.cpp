#include "platform/packages/character/ThirdPersonCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"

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
    initialised_ = true;
    if (!smooth) {
        current_ = wanted_;
    } else {
        current_.name = wanted_.name;  // the name switches now; the framing follows
        current_.smooth = wanted_.smooth;
    }
}

void ThirdPersonCamera::LateUpdate() {
    if (!initialised_ && !states.empty()) {
        current_ = wanted_ = states.front();
        initialised_ = true;
    }
    float t = Mathf::Clamp01(wanted_.smooth * Time::deltaTime());
    current_.defaultDistance = Mathf::Lerp(current_.defaultDistance, wanted_.defaultDistance, t);
    current_.height = Mathf::Lerp(current_.height, wanted_.height, t);
    current_.right = Mathf::Lerp(current_.right, wanted_.right, t);
    current_.fov = Mathf::Lerp(current_.fov, wanted_.fov, t);
    Transform* follow = target.get();
    if (!follow) return;
    Quaternion yaw = Quat::Euler(0, Quat::EulerAngles(follow->rotation()).y, 0);
    Vector3 offset(current_.right, current_.height, -current_.defaultDistance);
    transform().SetPosition(follow->position() + yaw * offset);
    transform().SetRotation(yaw);
}

}  // namespace sawari
