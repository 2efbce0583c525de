#include "riding/motorcycle/qvMotorcycle.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/common/TarnMath.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycleRules.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvSpeedometer.h"

namespace sawari {

namespace {
constexpr float kKmhPerMs = 3.6f;
// Share of the full brake torque that drags the wheels of a machine whose engine is off.
constexpr float kCoastBrake = 0.1f;
// m/s below which a grounded machine nobody rides is held on its brakes where it stands.
constexpr float kParkedSpeed = 0.2f;
// s an overturned machine lies still, with nobody on it, before it is stood up again.
constexpr float kLieStillBeforeRighting = 2.0f;
// s a machine left loose on its wheels or side may rock in place before it is stood up.
constexpr float kRockBeforeRighting = 4.0f;
constexpr float kRockingReach = 1.5f;  // m from where it began

Vector3 AxisVector(Axis axis) {
    switch (axis) {
        case Axis::X:
            return Vec3::right;
        case Axis::Y:
            return Vec3::up;
        case Axis::Z:
            return Vec3::forward;
    }
    return Vec3::zero;
}
}  // namespace

qvMotorcycle::qvMotorcycle() {
    RegisterCall("EngineOn", [this] { EngineOn(); });
    RegisterCall("EngineOff", [this] { EngineOff(); });
}

void qvMotorcycle::Awake() {
    qvMotorcycleBase::Awake();
    wheelieAngle.current = 0;
    allWheelCount = static_cast<int>(wheelList.size());
}

void qvMotorcycle::Start() {
    qvMotorcycleBase::Start();
    if (!useSpeedometer) return;
    speedometer = GetComponentInChildren<qvSpeedometer>(true);
    if (!speedometer) {
        Debug::LogErrorOnce(this,
                            "qvMotorcycle: useSpeedometer is set but no qvSpeedometer "
                            "is among the children");
        return;
    }
    speedometer->InitilaizeMaxHealth(static_cast<float>(maxHealth));
    speedometer->InitilaizeMaxStamina(maxStamina.origin);
    speedometer->engineRPM.min = engineRPM.min;
    speedometer->engineRPM.max = engineRPM.max;
    speedometer->ResetRPMNeedle();
    onChangeMaxHealth.RemoveListener(speedometer.get(), &qvSpeedometer::OnChangeMaxHealth);
    onChangeMaxHealth.AddListener(speedometer.get(), &qvSpeedometer::OnChangeMaxHealth);
    onChangeHealth.RemoveListener(speedometer.get(), &qvSpeedometer::OnChangedHealth);
    onChangeHealth.AddListener(speedometer.get(), &qvSpeedometer::OnChangedHealth);
    onChangeMaxStamina.RemoveListener(speedometer.get(), &qvSpeedometer::OnChangeMaxStamina);
    onChangeMaxStamina.AddListener(speedometer.get(), &qvSpeedometer::OnChangeMaxStamina);
    onChangeStamina.RemoveListener(speedometer.get(), &qvSpeedometer::OnChangeStamina);
    onChangeStamina.AddListener(speedometer.get(), &qvSpeedometer::OnChangeStamina);
}

void qvMotorcycle::UpdateMotor(float deltaTime) {
    if (!IsAvailable()) return;
    CheckOverturned();
    if (!isEngineOn) {
        RightWhenLeftLying(deltaTime);
        // The stabiliser waits for the ground: keep reading it while the machine coasts.
        SenseGround();
        BrakeWhenLeft();
        return;
    }
    CheckHealth();
    UpdateBoostStamina(deltaTime);
    UpdateEngine(deltaTime);
    for (auto& wheel : wheelList) {
        if (wheel) wheel->UpdateWheelCollider(deltaTime);
    }
    UpdateWheel(deltaTime);
    CheckGround();
    CheckESP();
    UpdateDownForce();
    UpdateAirControl(deltaTime);
    StaminaRecovery(deltaTime);
    BrakeWhenLeft();
}

void qvMotorcycle::BrakeWhenLeft() {
    if (rider || !rb || rb->isKinematic) return;
    // The drag alone cannot hold a slope: left at rest it is parked on full brakes, left
    // moving it coasts on the drag until it is nearly stopped.
    const bool atRest = isGrounded && Vec3::Magnitude(rb->velocity()) < kParkedSpeed;
    if (!atRest && isEngineOn) return;  // the stop clip still plays: the drive rule brakes
    const float torque = (atRest ? 1.0f : kCoastBrake) * maxBrakeTorque;
    for (auto& wheel : wheelList) {
        if (!wheel) continue;
        if (wheel->hasPower) wheel->ApplyMotorTorque(0);
        if (wheel->hasBrake || (atRest && wheel->hasHandbrake)) wheel->ApplyBrakeTorque(torque);
    }
}

void qvMotorcycle::UpdateEngine(float deltaTime) {
    if (!rb) return;
    Vector3 velocity = rb->velocity();
    velocityMagnitude = Vec3::Magnitude(velocity);
    maxSpeed.current = velocityMagnitude * kKmhPerMs;
    localVelocityZ = transform().InverseTransformDirection(velocity).z;
    speedProportion = qvMotorcycleRules::SpeedProportion(maxSpeed.current, localVelocityZ,
                                                         maxSpeed.min, maxSpeed.max);
    powerWheelCount = 0;
    wheelRPM = 0;
    for (auto& wheel : wheelList) {
        if (!wheel || !wheel->hasPower || !wheel->wheelCollider) continue;
        wheelRPM += wheel->wheelCollider->rpm();
        ++powerWheelCount;
    }
    qvEngineRPM e = isEngineOn ? qvMotorcycleRules::EngineOnRPM(throttleInputSmooth, gear,
                                                                engineRPM.min, engineRPM.max)
                               : qvMotorcycleRules::EngineOffRPM(engineRPM.current, engineRPM.max,
                                                                 engineRPMInertia, deltaTime);
    engineRPM.current = e.rpm;
    rpmProportion = e.proportion;
}

void qvMotorcycle::UpdateWheel(float deltaTime) {
    float leanTarget = speedProportion * -steeringAngle.current;
    leaningAngle =
        TarnMath::LerpAngle(leaningAngle, leanTarget, Mathf::Clamp01(leaningSpeed * deltaTime));
    if (Dead()) return;

    float roll = transform().eulerAngles().z;
    leaningRotate = roll > 90 && roll < 270 ? 180.0f : 0.0f;
    wheelieAngle.current = Mathf::Clamp(wheelieAngle.current, 0.0f, wheelieAngle.origin);

    // The root's local roll is its world roll unless it has a parent.
    float localRoll = transform().parent() ? transform().localEulerAngles().z : roll;
    leaningRotateRigidbody = Quat::AngleAxis(leaningRotate - localRoll, Vec3::forward);
    // The transform, not the body: the correction is measured from the transform's roll.
    if (rb) rb->MoveRotation(transform().rotation() * leaningRotateRigidbody);

    leaningRotateBody =
        Quat::Euler(-wheelieAngle.current, 0, leaningAngle + leaningRotate - localRoll);
    if (bodyTransform) bodyTransform->SetLocalRotation(leaningRotateBody);

    for (auto& ref : wheelList) {
        qvMotorcycleWheel* wheel = ref.get();
        if (!wheel) continue;
        wheel->SetWheelColliderEnable(true);
        if (wheel->hasSteer) {
            wheel->ApplySteering(input.x, steeringAngle.current, false);
        } else {
            wheel->ApplySteering(0, 0, false);
        }
        ApplyDriveAndBrake(*wheel, deltaTime);
    }
    PlaceCenterOfMass();
}

void qvMotorcycle::UpdateVisuals(float deltaTime) {
    if (!IsAvailable()) return;
    for (auto& wheel : wheelList) {
        if (wheel) wheel->UpdateWheelAlignment(deltaTime);
    }
    UpdateUI(deltaTime);
}

void qvMotorcycle::CheckGround() {
    if (Dead() || isDisabledCheckGround) {
        isGrounded = true;
        heightReached = transform().position().y;
        return;
    }
    bool all = true;
    for (auto& wheel : wheelList) {
        if (wheel && wheel->wheelCollider && !wheel->wheelCollider->isGrounded()) all = false;
    }
    isGrounded = all;
}

void qvMotorcycle::SenseGround() {
    if (Dead() || isDisabledCheckGround || wheelList.empty()) return;  // nothing new to read
    CheckGround();
}

void qvMotorcycle::CheckESP() {
    if (wheelList.size() < 2 || !wheelList[0] || !wheelList[1]) {
        Debug::LogErrorOnce(this, "qvMotorcycle: the slip flags need a front and a rear wheel");
        return;
    }
    frontSlip = wheelList[0]->wheelHit.sidewaysSlip;
    rearSlip = wheelList[1]->wheelHit.sidewaysSlip;
    isUnderSteering = std::abs(frontSlip) >= ESPThreshold;
    isOverSteering = std::abs(rearSlip) >= ESPThreshold;
    isESPWorking = isUnderSteering || isOverSteering;
}

void qvMotorcycle::CheckOverturned() {
    double upY = transform().up().y;
    bool overturned = upY < OverturnedUpY();
    if (overturned && !isOverturned && rider) {
        // The rider's exit clears `rider` through ExitActionState; keep it for both calls.
        Ref<qvMotorcycleRiderLink> leaving = rider;
        leaving->ExitEntry(true);
        if (leaving) leaving->ExitActionState(true);
    }
    isOverturned = overturned;
}

void qvMotorcycle::RightWhenLeftLying(float deltaTime) {
    const Vector3 v = rb ? rb->velocity() : Vec3::zero;
    const bool still = Vec3::Magnitude(v) < 0.2f;
    lyingStill_ = isOverturned && !rider && still ? lyingStill_ + deltaTime : 0;
    // Not upside down but never at rest either: rocking from side to side where it fell, so the
    // stabiliser would wait (and refuse the seat) for ever. Rocking moves it to and fro, so
    // "going nowhere" is staying near where that began.
    const bool loose = !isOverturned && !rider && rb && !rb->isKinematic;
    const Vector3 at = transform().position();
    if (!loose || rocking_ == 0 || Vec3::Distance(at, rockingFrom_) > kRockingReach) {
        rocking_ = 0;
        rockingFrom_ = at;
    }
    if (loose) rocking_ += deltaTime;
    if (lyingStill_ < kLieStillBeforeRighting && rocking_ < kRockBeforeRighting) return;
    lyingStill_ = 0;
    rocking_ = 0;
    AutoRecoverOverturned();
    // Stand it on the ground under it: its origin is where the wheels touch.
    Vector3 p = transform().position();
    std::array<RaycastHit, 8> hits;
    int n = Physics::RaycastNonAlloc(p + Vector3(0, 3, 0), Vec3::down, hits, 10.0f);
    float ground = p.y;
    for (int i = 0; i < n; ++i) {
        const RaycastHit& hit = hits[static_cast<size_t>(i)];
        if (hit.rigidbody == rb.get() || (hit.collider && hit.collider->isTrigger())) continue;
        ground = hit.point.y;
        break;
    }
    transform().SetPosition({p.x, ground + 0.05f, p.z});
    if (rb) {
        rb->SetVelocity(Vec3::zero);
        rb->SetAngularVelocity(Vec3::zero);
        // Stood as if on its stand, the way a parked machine is held.
        rb->isKinematic = true;
    }
    isOverturned = false;
}

void qvMotorcycle::AutoRecoverOverturned() {
    Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({0, e.y, 0});
}

void qvMotorcycle::UpdateInput(const Vector3& value, float deltaTime) {
    if (!IsAvailable() || Dead()) return;
    input = value;
    throttleInputAbs = std::abs(value.z);
    throttleInputSmooth +=
        (value.z - throttleInputSmooth) * Mathf::Clamp01(throttleSmoothDamp * deltaTime);
    steerInputAbs = std::abs(value.x);
    brakeInput = qvMotorcycleRules::BrakeAmount(value.z, localVelocityZ, brakeInput);
    moveDirection = value.x * transform().right() + value.z * transform().forward();
    UpdateSteeringWheel(deltaTime);
    UpdateGear(deltaTime);
    if (isEngineOn && engineSound) {
        if (gear < 0) {
            engineSound->PlaySound(AudioSourceType::ReverseSound, true);
        } else {
            engineSound->UpdateSound(rpmProportion, false);
            engineSound->PlaySound(AudioSourceType::ReverseSound, false);
        }
    }
}

void qvMotorcycle::UpdateSteeringWheel(float /*deltaTime*/) {
    float target = input.x * steeringAngle.origin;
    float f = handBrakeInput ? steeringSmoothDamp.max : steeringSmoothDamp.min;
    steeringAngle.current = TarnMath::LerpAngle(steeringAngle.current, target, Mathf::Clamp01(f));
    if (!steeringWheel) return;
    Vector3 axis = AxisVector(steeringWheelAxis);
    if (axis == Vec3::zero) return;
    steeringWheel->SetLocalRotation(orginSteeringWheelRotation *
                                    Quat::AngleAxis(steeringAngle.current, axis));
}

void qvMotorcycle::UpdateUI(float /*deltaTime*/) {
    if (!useSpeedometer || !isEngineOn || !speedometer) return;
    speedometer->SetSpeed(static_cast<int>(maxSpeed.current), engineRPM.current, gear);
}

void qvMotorcycle::CheckHealth() {
    if (!Dead()) return;
    if (rb) {
        rb->constraints = RigidbodyConstraints::None;
        rb->SetCenterOfMass(Vec3::zero);
    }
    SetGear(0);
    EngineOff();
    OnActiveRagdoll(nullptr);
}

void qvMotorcycle::GetOn() {}
void qvMotorcycle::GetOff() {}

void qvMotorcycle::ShowSpeedometer(bool show) {
    if (!useSpeedometer || !speedometer) return;
    if (GameObject* bg = speedometer->speedometerBG.get()) bg->SetActive(show);
}

void qvMotorcycle::EngineOn() {
    if (releaseOnEngineOn_ && isOnAction && rb) rb->isKinematic = false;
    releaseOnEngineOn_ = false;
    if (isEngineOn) return;
    isEngineOn = true;
    if (engineSound) engineSound->StartEngineSound();
    ShowSpeedometer(true);
}

void qvMotorcycle::EngineOff() {
    if (!isEngineOn) return;
    isEngineOn = false;
    // An engine that is off drives nothing, and a light drag on the brakes rolls the machine
    // to a stop over some metres (then holds it) instead of letting it roll on for minutes.
    for (auto& wheel : wheelList) {
        if (!wheel) continue;
        if (wheel->hasPower) wheel->ApplyMotorTorque(0);
        if (wheel->hasBrake) wheel->ApplyBrakeTorque(kCoastBrake * maxBrakeTorque);
    }
    if (engineSound) engineSound->StopEngineSound();
    ShowSpeedometer(false);
}

void qvMotorcycle::EnterActionState(qvMotorcycleRiderLink* who) {
    triggerActionState = true;
    OnStartAction.Invoke(who ? &who->gameObject() : nullptr);
    isOnAction = true;
    rider = who;
    if (stabilizerCoroutine) {
        StopCoroutine(stabilizerCoroutine);
        stabilizerCoroutine = {};
    }
    // A parked machine stays held where it stands until its engine runs (EngineOn lets it
    // go); one still moving is not stopped.
    releaseOnEngineOn_ = rb && rb->isKinematic;
    // A stop from a quick earlier get-off must not switch the engine off under this rider.
    CancelInvoke("EngineOff");
    if (engineSound && engineSound->acEngineStart) {
        engineSound->PlayOneShot(AudioSourceType::EngineStart);
        Invoke("EngineOn", engineSound->acEngineStart->length());
    } else {
        EngineOn();
    }
    if (vehicleGlassPanel) vehicleGlassPanel->SetActive(true);
}

void qvMotorcycle::ExitActionState(bool /*byRagdoll*/) {
    if (!triggerActionState) return;
    triggerActionState = false;
    qvMotorcycleRiderLink* leaving = rider.get();
    OnFinishAction.Invoke(leaving ? &leaving->gameObject() : nullptr);
    isOnAction = false;
    rider = nullptr;
    releaseOnEngineOn_ = false;
    // Nobody holds the stick any more: no throttle while the stop clip plays.
    input = Vec3::zero;
    if (!stabilizerCoroutine) {
        stabilizerCoroutine = StartCoroutine(VehicleStabilizer([this] {
            if (rb) rb->isKinematic = true;
        }));
    }
    // A start still pending from a quick get-on would switch the engine on with nobody riding.
    CancelInvoke("EngineOn");
    if (engineSound && engineSound->acEngineStop) {
        engineSound->PlayOneShot(AudioSourceType::EngineStop);
        Invoke("EngineOff", engineSound->acEngineStop->length());
    } else {
        EngineOff();
    }
    if (vehicleGlassPanel) vehicleGlassPanel->SetActive(false);
}

void qvMotorcycle::RegisterFields(ComponentRegistry& r) {
    using M = qvMotorcycle;
    auto b = r.Register<M>("qvMotorcycle");
    // A live value that starts at its configured one: a file sets both.
    auto both = [&b](const char* name, qvFloatOrigin qvMotorcycleBase::*m, const char* unit,
                     double lo, double hi) {
        b.template Property<float>(
             name, [m](const M& c) { return (c.*m).origin; },
             [m](M& c, float v) { c.*m = qvFloatOrigin(v, v); }, unit)
            .Range(lo, hi);
    };
    auto origin = [&b](const char* name, auto m, const char* unit, double lo, double hi) {
        b.Field(name, m, &qvFloatOrigin::origin, unit).Range(lo, hi);
    };
    auto minMax = [&b](const std::string& name, qvFloatMinMax qvMotorcycleBase::*m,
                       const char* unit, double lo, double hi) {
        b.Field(name + ".min", m, &qvFloatMinMax::min, unit)
            .Range(lo, hi)
            .Field(name + ".max", m, &qvFloatMinMax::max, unit)
            .Range(lo, hi);
    };
    b.Field("maxHealth", &HealthController::maxHealth).Range(1, 1000000);
    both("maxStamina", &qvMotorcycleBase::maxStamina, "", 0, 1e6);
    both("staminaRecovery", &qvMotorcycleBase::staminaRecovery, "per step", 0, 1e4);
    b.Property<int>(
         "maxJumpCount", [](const M& c) { return c.maxJumpCount.origin; },
         [](M& c, int v) { c.maxJumpCount = qvIntOrigin(v, v); })
        .Range(0, 100);
    b.Field("jumpStamina", &M::jumpStamina).Range(0, 1e6);
    b.Field("jumpStaminaRecoveryDelay", &M::jumpStaminaRecoveryDelay, "s").Range(0, 3600);
    origin("jumpDuration", &qvMotorcycleBase::jumpDuration, "s", 0, 60);
    b.Field("jumpHeight", &M::jumpHeight, "m/s").Range(0, 100);
    b.Field("jumpForce", &M::jumpForce, "N·s").Range(0, 1e5);
    b.Field("boostMultiplier", &M::boostMultiplier).Range(0, 100);
    b.Field("boostStamina", &M::boostStamina, "1/s").Range(0, 1e6);
    b.Field("bostStaminaRecoveryDelay", &M::bostStaminaRecoveryDelay, "s").Range(0, 3600);
    b.Field("jumpBoostForceMultiplier", &M::jumpBoostForceMultiplier).Range(0, 1000);
    b.Field("overturnedAngle", &M::overturnedAngle, "hundredths of up").Range(0, 100);
    b.Enum("steeringWheelAxis", &M::steeringWheelAxis, {"X", "Y", "Z"});
    origin("steeringAngle", &qvMotorcycleBase::steeringAngle, "degrees", 0, 90);
    minMax("maxSpeed", &qvMotorcycleBase::maxSpeed, "km/h", 0, 1000);
    minMax("boostSpeed", &qvMotorcycleBase::boostSpeed, "km/h", 0, 1000);
    minMax("engineRPM", &qvMotorcycleBase::engineRPM, "rpm", 0, 100000);
    b.Field("gearShiftUpRPM", &M::gearShiftUpRPM, "rpm").Range(0, 100000);
    b.Field("gearShiftDownRPM", &M::gearShiftDownRPM, "rpm").Range(0, 100000);
    b.Field("engineRPMInertia", &M::engineRPMInertia, "1/s").Range(0, 100);
    // Torques and forces bounded so a mistyped figure cannot fling the machine.
    b.Field("maxMotorTorque", &M::maxMotorTorque, "N·m").Range(0, 20000);
    b.Field("maxBrakeTorque", &M::maxBrakeTorque, "N·m").Range(0, 50000);
    b.Field("downForce", &M::downForce, "N per km/h").Range(0, 1000);
    b.Field("throttleSmoothDamp", &M::throttleSmoothDamp, "1/s").Range(0, 1000);
    minMax("steeringSmoothDamp", &qvMotorcycleBase::steeringSmoothDamp, "", 0, 1000);
    b.Field("wheelColliderMassRatio", &M::wheelColliderMassRatio).Range(0.001, 1);
    b.Field("maxAngularVelocity", &M::maxAngularVelocity, "rad/s").Range(0, 1000);
    b.Field("ESPThreshold", &M::ESPThreshold).Range(0, 10);
    b.Field("ESPStrength", &M::ESPStrength).Range(0, 10);
    b.Field("stabilierCheckDelay", &M::stabilierCheckDelay, "s").Range(0, 60);
    b.Field("leaningSpeed", &M::leaningSpeed, "1/s").Range(0, 1000);
    origin("wheelieAngle", &qvMotorcycle::wheelieAngle, "degrees", 0, 90);
    b.Field("wheelieSpeed", &M::wheelieSpeed).Range(0, 1000);
    b.Field("useSpeedometer", &M::useSpeedometer);
    b.Field("debugMode", &M::debugMode);
    b.Reference("bodyTransform", &M::bodyTransform, "Transform")
        .Reference("centerOfMass", &M::centerOfMass, "Transform")
        .Reference("steeringWheel", &M::steeringWheel, "Transform")
        .Reference("vehicleGlassPanel", &M::vehicleGlassPanel, "GameObject");
    for (size_t i = 0; i < 2; ++i) {
        b.ReferenceAt("wheelList." + std::to_string(i), &M::wheelList, i, "qvMotorcycleWheel");
    }
}

}  // namespace sawari
