/*
 * Eases a camera pivot between two local poses, one for towing and one for driving alone. Start
 * records the alone pose from the pivot itself, and LateUpdate moves toward whichever pose the
 * load's visibility selects.
 */
#include "game/vehicles/TowingCameraPivot.h"

#include "platform/core/ComponentRegistry.h"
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
    // Until Start has recorded the alone pose, easing would pull the pivot to the zero defaults.
    if (!started_ || !p) return;
    bool towing = load && load->activeInHierarchy();
    Vector3 wantPosition = towing ? towingPosition : alonePosition_;
    Quaternion wantRotation = towing ? Quat::Euler(towingEuler) : aloneRotation_;
    // At rate 2, a 0.1 s frame covers 0.2 of the remaining way; the clamp stops a frame over 0.5 s
    // from overshooting.
    float t = Mathf::Clamp01(rate * Time::deltaTime());
    p->SetLocalPosition(Vec3::Lerp(p->localPosition(), wantPosition, t));
    p->SetLocalRotation(Quat::Slerp(p->localRotation(), wantRotation, t));
}

void TowingCameraPivot::RegisterFields(ComponentRegistry& r) {
    r.Register<TowingCameraPivot>("TowingCameraPivot")
        .Reference("load", &TowingCameraPivot::load, "GameObject")
        .Reference("pivot", &TowingCameraPivot::pivot, "Transform")
        .Field("towingPosition", &TowingCameraPivot::towingPosition, "m")
        .Field("towingEuler", &TowingCameraPivot::towingEuler, "degrees")
        .Field("rate", &TowingCameraPivot::rate, "1/s");
}

}  // namespace sawari
