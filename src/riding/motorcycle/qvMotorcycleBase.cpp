/*
 * Keeps a motorcycle's running state and the operations on it: stamina, jumping, gear, wheel
 * torques, and the wait before a machine its rider has left is held still. qvMotorcycle calls
 * these from its physics step, where the order matters: boost stamina is settled before the wheel
 * torques read boostInput, and recovery comes later, so a delay that boosting has just set holds
 * it back in the same step. Awake has to find the body and the engine sound before the rest can
 * use them.
 */
#include "riding/motorcycle/qvMotorcycleBase.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycleRules.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

namespace {
// The sideways part of the jump impulse, N·s along world +X.
constexpr float kJumpSideImpulse = -0.7596879f;
// m/s: the stabiliser holds a grounded machine once it is slower than this.
constexpr float kStabiliserRestSpeed = 0.05f;
// `marker`'s position in `root`'s local space. Through the local poses when the marker is
// below the root, so the answer does not pick up the rounding of far-off world positions.
Vector3 MarkerInRoot(const Transform& marker, const Transform& root) {
    Vector3 p = marker.localPosition();
    // Each turn carries p from t's space into its parent's: scale, then rotate, then shift. A
    // marker at (0, 1, 0) under a child of the root that sits at (0, 0.5, 0) with scale 2 and no
    // rotation gives (0, 2.5, 0).
    for (const Transform* t = marker.parent(); t; t = t->parent()) {
        if (t == &root) return p;
        p = t->localRotation() * (t->localScale() * p) + t->localPosition();
    }
    if (&marker == &root) return Vec3::zero;
    return root.InverseTransformPoint(marker.position());
}

}  // namespace

void qvMotorcycleBase::Awake() {
    capsuleCollider = GetComponent<CapsuleCollider>();
    rb = GetComponent<Rigidbody>();
    PlaceCenterOfMass();
    // Held from the start; qvMotorcycle lets the body go when the engine comes on under a rider.
    if (rb) rb->isKinematic = true;
    engineSound = GetComponent<qvEngineSound>();
    if (!rb) Debug::LogErrorOnce(this, "qvMotorcycleBase needs a Rigidbody on its object");
    if (!engineSound)
        Debug::LogErrorOnce(this, "qvMotorcycleBase needs a qvEngineSound on its object");
    steeringAngle.current = 0;
    engineRPM.current = 0;
}

void qvMotorcycleBase::Start() {
    qvHealthController::Start();
    heightReached = transform().position().y;
    if (steeringWheel) orginSteeringWheelRotation = steeringWheel->localRotation();
    // Comes last because qvMotorcycle's updates do nothing until the machine is available, and
    // steering turns the handle from the rest rotation saved above.
    SetIsAvailable(true);
}

void qvMotorcycleBase::PlaceCenterOfMass() {
    if (!rb || !centerOfMass) return;
    // The body passes on only a real move of the centre (setting it rebuilds the body).
    rb->SetCenterOfMass(MarkerInRoot(*centerOfMass, transform()));
}

void qvMotorcycleBase::Init() {
    animator = GetComponent<Animator>();
    if (capsuleCollider) {
        for (Collider* c : GetComponentsInChildren<Collider>(true)) {
            if (c != capsuleCollider.get()) Physics::IgnoreCollision(*capsuleCollider, *c, true);
        }
    }
    SetCurrentHealth(static_cast<float>(maxHealth));
    SetCurrentHealthRecoveryDelay(healthRecoveryDelay);
    maxStamina.current = maxStamina.origin;
    staminaRecovery.current = staminaRecovery.origin;
}

void qvMotorcycleBase::UpdateAnimator(float /*deltaTime*/) {}

bool qvMotorcycleBase::Dead() const {
    return isDead();
}

void qvMotorcycleBase::ReduceStamina(float value, bool accumulative) {
    // An accumulative cost is a rate per second: 20 with a 0.02 s step takes 0.4 per call.
    if (accumulative) value *= Time::fixedDeltaTime();
    maxStamina.current -= value;
    onChangeStamina.Invoke(maxStamina.current);
    if (maxStamina.current < 0) {
        maxStamina.current = 0;
        onStaminaEnd.Invoke();
    }
}

void qvMotorcycleBase::ChangeStamina(int value) {
    maxStamina.current =
        Mathf::Clamp(maxStamina.current + static_cast<float>(value), 0.0f, maxStamina.origin);
    onChangeStamina.Invoke(maxStamina.current);
}

void qvMotorcycleBase::ChangeMaxStamina(int value) {
    float origin = maxStamina.origin + static_cast<float>(value);
    // Only the limit moves here; a current value left above it is brought down by StaminaRecovery
    // once any delay has run out.
    maxStamina.origin = origin <= 0 ? 0 : origin;
    onChangeMaxStamina.Invoke(maxStamina.origin);
}

void qvMotorcycleBase::StaminaRecovery(float deltaTime) {
    if (staminaRecoveryDelay > 0) {
        staminaRecoveryDelay -= deltaTime;
        return;
    }
    if (maxStamina.origin < maxStamina.current) {
        maxStamina.current = maxStamina.origin;
    } else if (maxStamina.origin > maxStamina.current) {
        // The amount is per call, not per second. It may pass the limit, as 99.5 + 1 does with a
        // limit of 100, and the next call trims it.
        maxStamina.current += staminaRecovery.current;
    }
    onChangeStamina.Invoke(maxStamina.current);
}

void qvMotorcycleBase::RemoveComponents() {
    for (auto& c : gameObject().components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) scene().Destroy(*b);
    }
}

void qvMotorcycleBase::UpdateBoostStamina(float /*deltaTime*/) {
    if (Dead()) {
        boostInput = false;
        return;
    }
    if (!boostInput || maxSpeed.current <= MIN_SPEED_THRESHOLD) return;
    // Boost needs a whole second's cost in reserve although a step takes only a fraction of it: at
    // a cost of 20 it ends once stamina is below 20. A cost of zero ends it too.
    if (boostStamina > 0 && boostStamina <= maxStamina.current) {
        ReduceStamina(boostStamina, true);
        staminaRecoveryDelay = bostStaminaRecoveryDelay;
    } else {
        boostInput = false;
    }
}

void qvMotorcycleBase::UpdateAirControl(float deltaTime) {
    float y = transform().position().y;
    if (y > heightReached) heightReached = y;
    UpdateJump(deltaTime);
}

void qvMotorcycleBase::UpdateJump(float deltaTime) {
    if (!isJumping || !rb) return;
    jumpDuration.current -= deltaTime;
    if (jumpDuration.current <= 0) {
        jumpDuration.current = 0;
        isJumping = false;
    }
    Vector3 v = rb->velocity();
    // jumpHeight is a speed, set afresh on each step of the jump, the last included, so gravity
    // does not slow the rise meanwhile: 4 m/s for 0.3 s climbs about 1.2 m.
    rb->SetVelocity({v.x, jumpHeight, v.z});
    if (boostInput) {
        rb->AddRelativeForce(Vec3::forward * jumpForce * jumpBoostForceMultiplier,
                             ForceMode::Acceleration);
    }
}

void qvMotorcycleBase::UpdateDownForce() {
    if (!isGrounded || !rb) return;
    rb->AddRelativeForce(Vec3::down * (maxSpeed.current * downForce), ForceMode::Force);
}

void qvMotorcycleBase::UpdateFlip() {
    transform().SetRotation(transform().rotation() * Quat::AngleAxis(180, Vec3::forward));
}

void qvMotorcycleBase::UpdateGear(float /*deltaTime*/) {
    SetGear(qvMotorcycleRules::GearTarget(isEngineOn, handBrakeInput, input.z, gear));
}

void qvMotorcycleBase::SetGear(int targetGear) {
    // Asking for the present gear returns early, so the shift sound marks only real changes.
    if (targetGear < -1 || targetGear > 1 || targetGear == gear) return;
    if (engineSound) engineSound->PlayOneShot(AudioSourceType::GearShifting);
    gear = targetGear;
}

void qvMotorcycleBase::Jump() {
    if (!isEngineOn || !rb) return;
    // The count is cleared at take-off rather than on landing: with an origin of 2, a jump from
    // the ground leaves one more for the air.
    if (isGrounded) maxJumpCount.current = 0;
    if (maxJumpCount.current >= maxJumpCount.origin || maxStamina.current < jumpStamina) return;
    maxJumpCount.current += 1;
    if (jumpStamina > 0) {
        ReduceStamina(jumpStamina, false);
        staminaRecoveryDelay = jumpStaminaRecoveryDelay;
    }
    // UpdateJump overwrites the vertical speed this gives while isJumping holds, but keeps the
    // sideways one.
    rb->AddForce({kJumpSideImpulse, jumpForce, 0}, ForceMode::Impulse);
    isJumping = true;
    jumpDuration.current = jumpDuration.origin;
    if (isGrounded) {
        OnJumpOnGround.Invoke();
    } else {
        OnJumpOnAir.Invoke();
    }
}

Vector3 qvMotorcycleBase::ClampMaxVelocityBySpeed(const Vector3& sourceVelocity, float max) {
    return qvMotorcycleRules::ClampMaxVelocityBySpeed(sourceVelocity, max);
}

void qvMotorcycleBase::OnActiveRagdoll(const Damage* /*damage*/) {
    if (rider && rider->riderState == qvMotorcycleRider::kRidingState) rider->ExitByForce(true);
}

qvDriveState qvMotorcycleBase::DriveState() const {
    // A snapshot for the rules: speeds are in km/h, the min fields are the reverse limits and the
    // max fields the forward ones, and throttle is the raw input, not the smoothed value.
    qvDriveState s;
    s.handBrakeInput = handBrakeInput;
    s.brakeInput = brakeInput;
    s.gear = gear;
    s.boostInput = boostInput;
    s.speed = maxSpeed.current;
    s.throttle = input.z;
    s.reverseCap = maxSpeed.min;
    s.forwardCap = maxSpeed.max;
    s.reverseOverSpeed = boostSpeed.min;
    s.boostCap = boostSpeed.max;
    s.maxMotorTorque = maxMotorTorque;
    s.maxBrakeTorque = maxBrakeTorque;
    s.boostMultiplier = boostMultiplier;
    return s;
}

void qvMotorcycleBase::ApplyDriveAndBrake(qvMotorcycleWheel& wheel, float deltaTime) {
    qvWheelDriveFlags flags{wheel.hasPower, wheel.hasBrake, wheel.hasHandbrake, wheel.isFrontWheel};
    qvWheelTorqueCommand c = qvMotorcycleRules::WheelTorque(flags, DriveState());
    if (c.setBrake) wheel.ApplyBrakeTorque(c.brakeTorque);
    if (c.setMotor) wheel.ApplyMotorTorque(c.motorTorque);
    if (c.overSpeed && !isJumping && rb) {
        Vector3 v = rb->velocity();
        Vector3 capped = ClampMaxVelocityBySpeed(v, c.overSpeedCap);
        // Eases toward the cap instead of snapping to it: an inertia of 5 and a 0.02 s step close
        // a tenth of the gap per call. The clamp keeps a long step from overshooting.
        rb->SetVelocity(v + (capped - v) * Mathf::Clamp01(engineRPMInertia * deltaTime));
    }
}

Routine qvMotorcycleBase::VehicleStabilizer(std::function<void()> callback) {
    co_await WaitForSeconds{stabilierCheckDelay};
    while (true) {
        co_await WaitForEndOfFrame{};
        // Held only once grounded and (nearly) at rest, so a machine left moving coasts or
        // slides to a stop first. A machine at complete rest ends the wait too, rather than
        // waiting (and refusing its seat) forever.
        bool resting = !rb || Vec3::Magnitude(rb->velocity()) < kStabiliserRestSpeed;
        if (isGrounded && resting) {
            // Cleared before the callback, because IsAvailableGetOn refuses the seat for as long
            // as this handle is set.
            stabilizerCoroutine = {};
            if (callback) callback();
            co_return;
        }
    }
}

bool qvMotorcycleBase::IsAvailableGetOn(const qvMotorcycleRider* who) const {
    // The rider already on it may ask again; anybody else, null included, is refused.
    if (rider && rider.get() != who) return false;
    if (!IsAvailable() || Dead()) return false;
    return !stabilizerCoroutine;
}

}  // namespace sawari
