#include "riding/character/qvThirdPersonMotor.h"

#include <cmath>

#include "riding/boarding/qvVehicleAssistant.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

void qvThirdPersonMotor::Start() {
    ThirdPersonMotorLayer<qvCharacter>::Start();
    tarnVehicleRider = GetComponent<qvVehicleRider>();
    tarnRider = GetComponent<qvMotorcycleRider>();
}

bool qvThirdPersonMotor::IsVehicleRiderAvailable() const {
    return tarnVehicleRider && tarnVehicleRider->IsAvailable();
}

bool qvThirdPersonMotor::IsVehicleRiderOnAction() const {
    return IsVehicleRiderAvailable() && tarnVehicleRider->isOnAction;
}

int qvThirdPersonMotor::RidingVehicleType() const {
    if (!IsVehicleRiderOnAction() || !tarnVehicleRider->vehicleAssistant) return 0;
    return static_cast<int>(tarnVehicleRider->vehicleAssistant->vehicleType);
}

bool qvThirdPersonMotor::IsRiderAvailable() const {
    return tarnRider && tarnRider->IsAvailable();
}

bool qvThirdPersonMotor::IsRiderOnAction() const {
    return IsRiderAvailable() && tarnRider->isOnAction;
}

void qvThirdPersonMotor::ControlCapsuleHeight() {
    if (IsRiderOnAction() || IsVehicleRiderOnAction()) return;
    ThirdPersonMotorLayer<qvCharacter>::ControlCapsuleHeight();
}

void qvThirdPersonMotor::TarnCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity) {
    if (verticalVelocity > fallMinVerticalVelocity || fallMinHeight == 0 || customAction ||
        fallDamage == 0)
        return;
    float h = heightReached - transform().position().y - fallMinHeight;
    if (h <= 0) return;
    Damage d;
    d.damageValue = static_cast<int>(h * fallDamage);
    d.noReaction = true;
    TakeDamage(d);
}

void qvThirdPersonMotor::ResetStamina() {
    currentStamina = maxStamina;
}

void qvThirdPersonMotor::RotateToDirection(const Vector3& direction, bool /*immediate*/) {
    if (customAction || !isGrounded || ragdolled || isSliding) return;
    Vector3 flat = Vec3::Normalize(Vector3(direction.x, 0, direction.z));
    Vector3 along = flat == Vec3::zero ? transform().forward() : flat;
    float yaw = Quat::EulerAngles(Quat::LookRotation(along, Vec3::up)).y;
    if (yaw > 180) yaw -= 360;
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, yaw, e.z});
}

bool qvThirdPersonMotor::CanExitCrouch(bool checkByForce) {
    if (isCrouching && !checkByForce) return true;
    CapsuleCollider* c = _capsuleCollider.get();
    if (!c) return true;
    float r = c->radius();
    Vector3 from = transform().position() + Vec3::up * (c->height() * 0.5f - r);
    RaycastHit hit;
    bool blocked = Physics::SphereCast(from, r * 0.9f, Vec3::up, hit, headDetect - 0.1f * r,
                                       autoCrouchLayer, QueryTriggerInteraction::Ignore);
    if (blocked) ground.raw = hit;
    return !blocked;
}

}  // namespace sawari
