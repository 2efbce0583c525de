#pragma once
// The on-foot character's way into a car seat and out again: enter and exit requests from its
// buttons, the door and seat it uses, the enter and exit animations with the root following the
// seat's path, seated mode (capsule, body, cameras, head track) and back, the riding state
// mirrored into the animator's "VehicleRiderState", hands on the wheel while seated, and the
// ragdoll and interrupted exits.
#include <array>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/physics/PhysicsTypes.h"
#include "riding/boarding/BoardingEnums.h"
#include "riding/boarding/qvVehicleEntry.h"
#include "riding/boarding/qvVehicleRiderBase.h"
#include "riding/common/VehicleRidingState.h"
#include "riding/common/qvTarnCast.h"
#include "riding/rider/qvMatchTarget.h"

namespace sawari {

class Animator;
class CapsuleCollider;
class HeadTrack;
class Ragdoll;
class Transform;
class qvMotorcycleRider;
class qvThirdPersonController;
class qvThirdPersonInput;

// Which parts of the root a match pulls toward its target.
struct qvMatchTargetWeightMask {
    Vector3 positionXYZWeight{1, 1, 1};
    float rotationWeight = 1;
};

class qvVehicleRider : public qvVehicleRiderBase, public ITarnColliderFilter {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);
    // The same fields on a subclass registered under its own name.
    static void AddFields(ComponentTypeBuilder<qvVehicleRider> b);

    qvVehicleRider();

    // Tunables.
    GenericInput enterInput{"E", "", ""};
    GenericInput exitInput{"Q", "", ""};
    float ridingCapsuleColliderHeight = 0.9f;         // m
    Vector3 ridingCapsuleColliderCenter{0, 0.5f, 0};  // m
    bool applyVehicleSpeedOnExit = true;
    int32_t exitGroundLayerMask = Layers::MaskOf({0, 4});         // 17
    int32_t exitObstacleLayerMask = Layers::MaskOf({0, 12, 17});  // 135169
    int32_t doorLayerMask = Layers::MaskOf({29});                 // 536870912, the doors' layer
    qvTarnCapsuleCast doorCheckCaster;
    bool useForceExitRagdoll = true;
    float minForceExitVehicleSpeed = 5;  // m/s
    std::string chainedAction = "Chained-Actions are provided as an option";
    Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
    bool debugMode = false;

    // State.
    bool isAvailable = false;
    bool isOnAction = false;
    bool hasInterrupted = false;
    Ref<qvThirdPersonInput> tpInput;
    Ref<Transform> tr;
    Ref<Ragdoll> ragdoll;
    Ref<HeadTrack> headTrack;
    qvMatchTargetWeightMask weightMask;
    Vector3 exitPosition{0, 0, 0};
    Quaternion exitRotation{1, 0, 0, 0};
    Ref<Camera> characterCamera;
    float oldHeadTrackFreeBodyWeight = 0, oldHeadTrackStrafeBodyWeight = 0,
          oldHeadTrackAimingBodyWeight = 0;
    Ref<Camera> inventoryCamera;
    uint32_t oldCullingMask = 0;
    Vector3 oldInventoryCameraPosition{0, 0, 0}, oldInventoryCameraEuler{0, 0, 0};
    int vehicleRidingModeHash = 0, vehicleRiderStateHash = 0, riderStateHash = 0;

    // The character's own colliders are never an obstacle or a door.
    bool FilterCollider(const Collider* collider) override;

    // Properties.
    bool IsAvailable() const override { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const override { return isOnAction; }
    int BoardedVehicleType() const override;
    float NearestDriverDoor() const override;
    void SetIsOnAction(bool value) { isOnAction = value; }
    virtual float AnimationSpeed() const;
    virtual void SetAnimationSpeed(float value);
    virtual VehicleRidingMode VehicleRidingModeState() const { return ridingMode_; }
    virtual void SetVehicleRidingModeState(VehicleRidingMode value);
    VehicleRidingState VehicleRiderState() const override { return ridingState_; }
    virtual void SetVehicleRiderState(VehicleRidingState value);
    virtual int RiderState() const;
    bool IsMultiSeat() const { return vehicleEntry && vehicleEntry->seatList.size() > 1; }
    // The entry's match targets at the door.
    qvMatchTarget EnterMatchTarget() const;
    qvMatchTarget ExitMatchTarget() const;
    // Seated: riding, reversing, shifting or taking a knock (getting out may start).
    bool IsSeated() const;
    bool IsRidingStateNone() const override { return ridingState_ == VehicleRidingState::None; }

    // Hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;
    virtual void OnIKHands(Animator& animator);
    virtual void OnIKFeet(Animator& animator);

    // Root matching toward target over the normalised window start..end.
    virtual void MatchTarget(Animator& animator, const Vector3& position,
                             const Quaternion& rotation, const Transform* target,
                             float normalizedTime, const qvMatchTargetWeightMask& mask,
                             float startTime, float endTime);
    // Along the seat's path: forward while entering, backward while leaving.
    virtual void MatchTarget(bool enter, float normalizedTime);

    virtual void EnterInput();
    virtual void EnterVehicle();
    virtual void ExitInput();
    virtual void ExitVehicle();
    void SetHeadTrackCamera(Camera* camera) override;
    void ResetHeadTrackCamera() override;
    void SetCharacterCamera(Camera* camera) override;
    void ResetCharacterCamera() override;
    virtual void SetCapsuleEnable(CapsuleCollider* capsule, bool enable);
    virtual void SetCapsuleCollider(CapsuleCollider* capsule, float height, const Vector3& center);
    virtual bool FindEntry();
    void ChangeRidingDirection(bool forward) override;
    void ChangeGear(bool gearUp) override;
    virtual void RidingCollision();
    virtual void SetRigidbodyVelocity(const Vector3& velocity);
    virtual bool HasWeapon() const { return false; }
    virtual bool IsRagdolled() const;
    bool HasInterrupted() const { return hasInterrupted; }
    virtual bool EnterEntryCondition() const;
    virtual bool ExitEntryCondition(float colliderRadius, float colliderHeight);
    virtual void EnterEntry();
    void ExitEntry(bool useAnimation) override;
    void ExitByRagdoll(const Damage& damage, const Vector3& direction, float force) override;
    virtual void CheckChainedAction() {}
    virtual void EnterActionState();
    virtual void ExitActionState(bool byRagdoll);
    void Interrupt() override;

    void LockAllInput(bool lock) override;
    GameObject* ThirdPersonCameraObject() const override;
    void InitThirdPersonCamera() override;

    qvThirdPersonController* character() const;
    // The capsule the rider last saw the car leave it with (for tests and the demo's log).
    CapsuleCollider* capsule() const;

protected:
    virtual Routine StartRoutine();
    // The character's animator, none without one.
    Animator* animator() const;

private:
    qvMotorcycleRider* motorcycleRider() const;
    void EnterSeatedMode();
    void LeaveSeatedMode();
    void Unparent();
    void RestoreSettings();
    void PlayAction(bool enter);
    void AnimatePhase(bool enter);
    void ClearEntry();

    VehicleRidingState ridingState_ = VehicleRidingState::None;
    VehicleRidingMode ridingMode_ = VehicleRidingMode::None;
    // Where the root was when the current match began.
    Vector3 matchStartPosition_{0, 0, 0};
    Quaternion matchStartRotation_{1, 0, 0, 0};
    bool matchStarted_ = false;
    std::array<RaycastHit, qvTarnCast::kHitBufferSize> exitHits_{};
};

}  // namespace sawari
