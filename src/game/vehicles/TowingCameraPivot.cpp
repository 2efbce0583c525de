#include "game/vehicles/TowingCameraPivot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace sawari {

void TowingCameraPivot::Start() {
    if (!pivot) return;
    alonePosition_ = pivot->localPosition();
    aloneRotation_ = pivot->localRotation();
    started_ = true;
}

void TowingCameraPivot::LateUpdate() {
    Transform* p = pivot.get();
    if (!started_ || !p) return;
    bool towing = load && load->activeInHierarchy();
    Vector3 wantPosition = towing ? towingPosition : alonePosition_;
    Quaternion wantRotation = towing ? Quat::Euler(towingEuler) : aloneRotation_;
    float t = Mathf::Clamp01(rate * Time::deltaTime());
    p->SetLocalPosition(Vec3::Lerp(p->localPosition(), wantPosition, t));
    p->SetLocalRotation(Quat::Slerp(p->localRotation(), wantRotation, t));
}

}  // namespace sawari
