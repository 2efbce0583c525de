#pragma once
#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvFloatOrigin.h"
#include "riding/common/qvGroundData.h"
#include "riding/common/qvHealthController.h"
#include "riding/common/qvIntOrigin.h"
#include "riding/motorcycle/qvMotorcycleRules.h"
#include "riding/motorcycle/qvWheelFrictionData.h"

namespace sawari {

class Rigidbody;
class CapsuleCollider;
class Animator;
class qvEngineSound;
class qvMotorcycleRider;
class qvMotorcycleWheel;

// Local axis of the handlebar about which the steering angle turns it.
enum class Axis { X = 0, Y = 1, Z = 2 };

// The half of the motorcycle that does not depend on its wheels: every tunable of the machine,
// the engine model, stamina, boost, jump, down force, the death hook and the stabiliser that
// freezes the machine once its rider has left.
class qvMotorcycleBase : public qvHealthController {
public:
    qvFloatOrigin maxStamina{500, 500};         // capacity; current = stamina now
    qvFloatOrigin staminaRecovery{1.2f, 1.2f};  // stamina per physics step once the delay is over
    float staminaRecoveryDelay = 0;             // s left before stamina recovers
    float inventoryCameraPosition = -0.15f;     // m, local Y of the rider's inventory camera
    qvIntOrigin maxJumpCount{3, 3};             // jumps before touching ground; current = used
    float jumpStamina = 20;                     // stamina per jump
    float jumpStaminaRecoveryDelay = 2;         // s
    qvFloatOrigin jumpDuration{0.4f, 0};        // s of lift phase; current = time left
    float jumpHeight = 5;                       // m/s held upward during the lift phase
    float jumpForce = 8;                        // N·s jump impulse; base of the boosted air push
    float boostMultiplier = 2;                  // motor torque factor of rear driven wheels
    float boostStamina = 15;                    // stamina per second of boost
    float bostStaminaRecoveryDelay = 2;         // s
    float jumpBoostForceMultiplier = 5;
    float overturnedAngle = 55;    // hundredths of the up vector's height
    Ref<Transform> bodyTransform;  // visible body that leans
    Ref<Transform> centerOfMass;   // marker of the body's centre of mass
    Ref<Transform> steeringWheel;  // optional handlebar
    Axis steeringWheelAxis = Axis::Y;
    qvFloatOrigin steeringAngle{30, 0};  // degrees at full lock; current = now
    Quaternion orginSteeringWheelRotation{1, 0, 0, 0};
    qvFloatMinMax maxSpeed{5, 30, 0};                   // km/h: reverse cap, forward cap, measured
    qvFloatMinMax boostSpeed{40, 50, 0};                // km/h: reverse over-speed, boost cap
    static constexpr float MIN_SPEED_THRESHOLD = 1.0f;  // km/h above which boost costs stamina
    int gear = 0;                                       // -1 reverse, 0 neutral, 1 drive
    qvFloatMinMax engineRPM{800, 8000, 0};              // idle, top, now
    float gearShiftUpRPM = 6000;
    float gearShiftDownRPM = 2500;
    float engineRPMInertia = 0.1f;  // per second
    float maxMotorTorque = 2500;    // N·m
    float maxBrakeTorque = 5000;    // N·m
    Ref<Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
    float throttleInputSmooth = 0;
    float throttleSmoothDamp = 2;  // per second
    float throttleInputAbs = 0;
    float steerInputAbs = 0;
    qvFloatMinMax steeringSmoothDamp{50, 80, 10};  // follow factor; max with the hand brake
    float brakeInput = 0;                          // 0..1
    bool handBrakeInput = false;
    bool boostInput = false;
    float gearShiftingInput = 0;
    Vector3 moveDirection{0, 0, 0};
    float wheelColliderMassRatio = 0.12f;
    float maxAngularVelocity = 8;
    float downForce = 15;                                    // N per km/h
    std::shared_ptr<qvWheelFrictionData> wheelFrictionData;  // optional
    std::shared_ptr<qvGroundData> groundData;                // required, at least one entry
    float ESPThreshold = 0.5f;  // sideways slip that raises the steer flags
    float ESPStrength = 0.25f;
    float frontSlip = 0, rearSlip = 0;
    float stabilierCheckDelay = 1;  // s
    RoutineHandle stabilizerCoroutine;
    Event<float> onChangeStamina;
    Event<float> onChangeMaxStamina;
    Event<> onStaminaEnd;
    Event<GameObject*> OnStartAction;
    Event<GameObject*> OnFinishAction;
    Event<> OnJumpOnGround;
    Event<> OnJumpOnAir;
    Event<> OnLackWorkingTime, OnCrashed;
    bool debugMode = false;

    float CurrentStamina() const { return maxStamina.current; }
    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    bool IsUnderSteering() const { return isUnderSteering; }
    bool IsOverSteering() const { return isOverSteering; }
    bool IsESPWorking() const { return isESPWorking; }

    void Awake() override;
    void Start() override;

    virtual void Init();
    virtual void UpdateAnimator(float deltaTime);
    virtual void ReduceStamina(float value, bool accumulative);
    virtual void ChangeStamina(int value);
    virtual void ChangeMaxStamina(int value);
    virtual void RemoveComponents();
    virtual void UpdateBoostStamina(float deltaTime);
    virtual void UpdateAirControl(float deltaTime);
    virtual void UpdateJump(float deltaTime);
    virtual void UpdateDownForce();
    virtual void UpdateFlip();
    virtual void UpdateGear(float deltaTime);
    virtual void SetGear(int targetGear);
    virtual void Jump();
    virtual Vector3 ClampMaxVelocityBySpeed(const Vector3& sourceVelocity, float maxSpeed);
    virtual void OnActiveRagdoll(const Damage* damage);
    void StaminaRecovery(float deltaTime);
    Routine VehicleStabilizer(std::function<void()> callback);
    bool IsAvailableGetOn(const qvMotorcycleRider* rider) const;
    // What the torque rule reads of the machine now.
    qvDriveState DriveState() const;

    bool isAvailable = false;
    bool isOnAction = false;
    bool isEngineOn = false;
    Vector3 input{0, 0, 0};  // x steering -1..1, z throttle -1..1
    bool lockMovement = false;
    bool isGrounded = false;
    bool isDisabledCheckGround = false;
    float rpmProportion = 0;
    float speedProportion = 0;
    int allWheelCount = 0;
    int powerWheelCount = 0;
    float wheelRPM = 0;
    bool changingGear = false;
    bool isJumping = false;
    bool isOverturned = false;
    float heightReached = 0;      // m, highest world Y reached
    float localVelocityZ = 0;     // m/s, forward in the machine's frame
    float velocityMagnitude = 0;  // m/s
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<qvEngineSound> engineSound;
    Ref<qvMotorcycleRider> rider;
    bool triggerActionState = false;
    Ref<Animator> animator;

protected:
    // The drive and brake rule for one wheel, including the over-speed pull.
    void ApplyDriveAndBrake(qvMotorcycleWheel& wheel, float deltaTime);
    // The centre-of-mass marker in the root's local space.
    void PlaceCenterOfMass();
    bool Dead() const;

    bool isUnderSteering = false;
    bool isOverSteering = false;
    bool isESPWorking = false;
};

}  // namespace sawari
