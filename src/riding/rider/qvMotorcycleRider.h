#pragma once
#include <array>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/GenericInput.h"
#include "riding/common/qvFloatMinMax.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/rider/AnimationHash.h"
#include "riding/rider/qvVehicleGetOnOff.h"

namespace sawari {

class Camera;
class Collider;
class HeadTrack;
class Ragdoll;
class qvMotorcycleInput;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvVehicleRiderLink;

// The on-foot character's way onto a motorcycle: the riding state machine (0 on foot, 2 getting
// on, 3 riding, 4 getting off, mirrored into the animator's "RiderState"), the search for an
// entry point, the enter and exit sequences and the exit-point check. It locks the character
// while an action plays, parents it to the seat, swaps its capsule and hands everything back
// when the ride ends, by the exit button or by force.
class qvMotorcycleRider : public qvMotorcycleRiderLink {
public:
    // The fields every rider registers under its own name.
    static void AddFields(ComponentTypeBuilder<qvMotorcycleRider> b);

    qvMotorcycleRider();

    // Tunables.
    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    float moveInputSmoothDamp = 3;  // per second
    GenericInput LeftControlInput{"LeftControl", "", ""};
    GenericInput enterInput{"E", "", ""};
    GenericInput exitInput{"Q", "", ""};
    Vector3 exitWorldPoint{0};
    bool applyVehicleSpeedOnExit = true;
    qvFloatMinMax maxEnterDistance{4, 10, 0};  // max: search radius (m); min: near threshold (m²)
    float enterDistanceProportion = 0;         // 0..1, raises a far mount
    float towardVehicleRotationThreshold = 0.4f;  // normalised time of turning toward the seat
    AnimationHash getOnNearLeftAnimation, getOnNearRightAnimation, getOnFarLeftAnimation,
        getOnFarRightAnimation, getOffLeftAnimation, getOffRightAnimation, getOnDummyAnimation,
        getOffDummyAnimation;
    int exitObstacleLayerMask = 1;
    Vector3 riderCenter{0};    // m, capsule centre while riding
    float riderHeight = 1.2f;  // m, capsule height while riding

    // Events.
    Event<> OnStartGetOn, OnFinishGetOn, OnFailGetOn, OnStartGetOff, OnFinishGetOff,
        OnStartAnimation, OnFinishAnimation;
    bool debugMode = false;

    // Properties.
    bool IsAvailable() const override { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const override { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    int RiderState() const override { return riderState; }
    // Mirrors the state into the animator's "RiderState".
    void SetRiderState(int value);
    // The mounting or dismounting state in use is the animator's current state.
    virtual bool InActionAnimation() const { return false; }
    // Whether the action animation plays now; raises OnStartAnimation when it begins.
    virtual bool IsPlayingAnimation();
    virtual void SetIsPlayingAnimation(bool value) { _isPlayingAnimation = value; }

    // Hooks.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Operations, in the order a ride uses them.
    virtual void InputHandle();
    virtual void MoveInput() {}
    virtual void UpdateAnimator(float deltaTime);
    virtual bool HasWeapon() const { return false; }
    virtual bool HasLeftHandWeapon() const { return false; }
    virtual bool HasRightHandWeapon() const { return false; }
    virtual bool EnterEntryCondition() const;
    // Seated in a car and allowed to: the car rider lets go so the mount starts from the seat.
    virtual void CheckChainedAction();
    virtual void EnterInput();
    // What the enter input does once pressed: get on the nearest free machine when allowed.
    // Also run by the on-screen mount button. True when getting on began.
    bool TryGetOn();
    virtual void ExitInput();
    virtual EntryPoint* FindEntryPoint();
    // m along the ground to the nearest free entry point of a machine in reach; the car
    // rider's kNoDoor when none.
    float NearestEntryPoint();
    virtual void EnterEntry(EntryPoint& entry);
    void ExitEntry(bool byRagdoll) override;
    virtual void EvaluateToTargetPosition(float /*animationNormalizedTime*/) {}
    virtual void EvaluateToTargetRotation(float /*animationNormalizedTime*/) {}
    virtual void FinishEnterExitAction();
    virtual bool CheckExitPoint() const;
    virtual void SetRiderCapsuleCollider();
    virtual void onReceiveDamage(const Damage& damage);
    void ExitByForce(bool ragdolled) override;
    virtual void EnterActionState();
    void ExitActionState(bool byRagdoll) override;

    // The entry point in use (it belongs to the motorcycle's qvVehicleGetOnOff).
    EntryPoint* entryPoint() const;
    // The character's car rider, none when it has none or it is not available.
    qvVehicleRiderLink* carRider() const;
    // The on-foot character the input drives, with every layer.
    qvThirdPersonController* character() const;

    // State.
    bool isAvailable = false;
    bool isOnAction = false;
    Vector3 input{0};
    bool lockInput = false;
    bool lockMoveInput = false;
    Vector3 inputSmooth{0};
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromVehicleRider = true;
    Ref<qvThirdPersonInput> tpInput;
    Ref<HeadTrack> headTrack;
    Ref<Ragdoll> ragdoll;
    Ref<qvMotorcycleInput> vcInput;
    Ref<Camera> inventoryCamera;
    float oldInventoryCameraY = 0;
    float deltaTime = 0;
    Ref<qvVehicleGetOnOff> vehicleGetOnOff;
    int entryPointIndex = -1;
    int targetLayerMask = 0;
    std::array<Collider*, 16> vehicleColliders{};
    bool finishMatchRotation = false, finishMatchXZPosition = false, finishMatchYPosition = false;
    float oldHeadTrackStrafeBodyWeight = 0, oldHeadTrackAimingBodyWeight = 0,
          oldHeadTrackFreeBodyWeight = 0;
    int riderStateHash = 0;
    int riderState = MotorcycleRiderState::OnFoot;
    bool _isPlayingAnimation = false;
    RoutineHandle startRoutine;
    bool startFinished = false;

protected:
    // Runs over two frames: waits for the end of the first, then finds the character.
    virtual Routine StartRoutine();
    // The character's locks and body for an action (getting on or off) or for walking again.
    void LockCharacterForAction();
    void ReleaseLimbGoals();
};

}  // namespace sawari
