/*
 * Finds the two rider links at start and answers the riding queries from them; the capsule control
 * uses those answers to stand back during a ride. The rest works on the character itself: damage
 * from falls, turning to a ground direction, and the check for headroom before standing up.
 */
#include "riding/character/qvThirdPersonMotor.h"

#include <cmath>

#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/common/qvVehicleRiderLink.h"

namespace sawari {

void qvThirdPersonMotor::Start() {
    ThirdPersonMotorLayer<qvCharacter>::Start();
    tarnVehicleRider = GetComponent<qvVehicleRiderLink>();
    tarnRider = GetComponent<qvMotorcycleRiderLink>();
}

bool qvThirdPersonMotor::IsVehicleRiderAvailable() const {
    // The link is tested first, so a character without this rider, or one not yet started, gets
    // false here and from the queries built on it.
    return tarnVehicleRider && tarnVehicleRider->IsAvailable();
}

bool qvThirdPersonMotor::IsVehicleRiderOnAction() const {
    return IsVehicleRiderAvailable() && tarnVehicleRider->IsOnAction();
}

int qvThirdPersonMotor::RidingVehicleType() const {
    return IsVehicleRiderOnAction() ? tarnVehicleRider->BoardedVehicleType() : 0;
}

bool qvThirdPersonMotor::IsRiderAvailable() const {
    return tarnRider && tarnRider->IsAvailable();
}

bool qvThirdPersonMotor::IsRiderOnAction() const {
    return IsRiderAvailable() && tarnRider->IsOnAction();
}

void qvThirdPersonMotor::ControlCapsuleHeight() {
    if (IsRiderOnAction() || IsVehicleRiderOnAction()) return;
    ThirdPersonMotorLayer<qvCharacter>::ControlCapsuleHeight();
}

void qvThirdPersonMotor::TarnCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity) {
    // Downward speed is negative: with a limit of -10, a fall at -8 is too slow and returns, while
    // -12 goes on. A zero minimum height or zero fallDamage turns the check off.
    if (verticalVelocity > fallMinVerticalVelocity || fallMinHeight == 0 || customAction ||
        fallDamage == 0)
        return;
    // Only the drop beyond the minimum counts: from 12 m down to 2 m with a minimum of 4 leaves 6,
    // and a fallDamage of 5 makes that 30.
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
    // Brings the yaw into the range up to 180, so 270 becomes -90.
    if (yaw > 180) yaw -= 360;
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, yaw, e.z});
}

bool qvThirdPersonMotor::CanExitCrouch(bool checkByForce) {
    if (isCrouching && !checkByForce) return true;
    CapsuleCollider* c = _capsuleCollider.get();
    if (!c) return true;
    float r = c->radius();
    // The cast starts one radius below half the capsule's height: height 1.8 and radius 0.3 give
    // 0.6 m above the position.
    Vector3 from = transform().position() + Vec3::up * (c->height() * 0.5f - r);
    RaycastHit hit;
    bool blocked = Physics::SphereCast(from, r * 0.9f, Vec3::up, hit, headDetect - 0.1f * r,
                                       autoCrouchLayer, QueryTriggerInteraction::Ignore);
    // The obstacle overhead is also stored in ground.raw; a clear cast leaves that value alone.
    if (blocked) ground.raw = hit;
    return !blocked;
}

}  // namespace sawari
