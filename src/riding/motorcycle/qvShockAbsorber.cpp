/*
 * Stretches a pivot along its local Z as the wheel moves and then aims it with the function the
 * rear axle uses; the pose at Awake counts as the rest length.
 */
#include "riding/motorcycle/qvShockAbsorber.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/motorcycle/qvRearAxle.h"

namespace sawari {

void qvShockAbsorber::Awake() {
    Transform* parent = transform().parent();
    pivot = hasPivotParent && parent ? parent : &transform();
    // Needs the pivot chosen just above, since WheelDistance returns 0 without one.
    originDistance = WheelDistance();
}

void qvShockAbsorber::Start() {
    vcInput = GetComponentInParent<qvMotorcycleInput>();
    isOnAction = static_cast<bool>(vcInput);
}

Vector3 qvShockAbsorber::WheelPoint() const {
    return wheelModel ? wheelModel->TransformPoint(offset) : Vec3::zero;
}

float qvShockAbsorber::WheelDistance() const {
    return pivot ? Vec3::Distance(pivot->position(), WheelPoint()) : 0;
}

void qvShockAbsorber::UpdateScale() {
    if (!isOnAction || !vcInput || !pivot || !wheelModel) return;
    // A rest length of 0 would divide by zero, so the scale then stays as it is.
    if (originDistance > 0) {
        Vector3 s = pivot->localScale();
        // At 0.3 m against a rest length of 0.4 m, Z becomes 0.75, replacing the previous Z scale.
        pivot->SetLocalScale({s.x, s.y, WheelDistance() / originDistance});
    }
    pivot->SetRotation(qvAimAtWheel(*pivot, wheelModel->position() + offset, *vcInput));
}

void qvShockAbsorber::RegisterFields(ComponentRegistry& r) {
    r.Register<qvShockAbsorber>("qvShockAbsorber")
        .Reference("wheelModel", &qvShockAbsorber::wheelModel, "Transform")
        .Field("offset", &qvShockAbsorber::offset, "m")
        .Range(-10, 10)
        .Field("hasPivotParent", &qvShockAbsorber::hasPivotParent);
}

}  // namespace sawari
