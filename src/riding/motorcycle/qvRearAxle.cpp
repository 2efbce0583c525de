/*
 * Turns a pivot so that it points at the wheel: Awake picks the pivot, Start looks for the input
 * component, and UpdateRotation does nothing until both are there.
 */
#include "riding/motorcycle/qvRearAxle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

Quaternion qvAimAtWheel(const Transform& pivot, const Vector3& target,
                        const qvMotorcycleInput& input) {
    Quaternion look = Quat::LookRotation(target - pivot.position(), Vec3::up);
    const qvMotorcycle* vc = input.vc.get();
    // Without a machine or a body transform there is no lean to take out, so the plain aim is
    // used.
    if (!vc || !vc->bodyTransform) return look;
    return look * Quat::Inverse(vc->bodyTransform->localRotation());
}

void qvRearAxle::Awake() {
    Transform* parent = transform().parent();
    // An object with no parent turns itself, even when hasPivotParent is set.
    pivot = hasPivotParent && parent ? parent : &transform();
}

void qvRearAxle::Start() {
    vcInput = GetComponentInParent<qvMotorcycleInput>();
    isOnAction = static_cast<bool>(vcInput);
}

void qvRearAxle::UpdateRotation() {
    if (!isOnAction || !vcInput || !pivot || !wheelModel) return;
    pivot->SetRotation(qvAimAtWheel(*pivot, wheelModel->position() + offset, *vcInput));
}

void qvRearAxle::RegisterFields(ComponentRegistry& r) {
    r.Register<qvRearAxle>("qvRearAxle")
        .Reference("wheelModel", &qvRearAxle::wheelModel, "Transform")
        .Field("offset", &qvRearAxle::offset, "m")
        .Range(-10, 10)
        .Field("hasPivotParent", &qvRearAxle::hasPivotParent);
}

}  // namespace sawari
