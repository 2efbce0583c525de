#pragma once
// The boarding side of a vehicle: its doors and seats, the door motion, the riders' colliders,
// speed and ground every physics step, water and death. The base never becomes available by
// itself; a binding to a vehicle's physics (qvCarAssistant) fills the control and camera hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "riding/boarding/BoardingEnums.h"
#include "riding/boarding/VehicleEntryExtension.h"
#include "riding/common/qvHealthController.h"
#include "riding/common/qvTarnCast.h"

namespace sawari {

class Camera;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
class qvVehicleCamera;
class qvVehicleRiderBase;
struct qvInsideModeData;
struct qvOutsideModeData;
struct qvOrbitModeData;

class qvVehicleAssistant : public qvHealthController, public ITarnColliderFilter {
public:
    enum class VehicleType { None, Car, Helicopter, Motorcycle, RowingBoat };
    enum class WaterTriggerType { Trigger, WaterSurfaceLevel };

    qvVehicleAssistant();

    // Tunables.
    bool useHealth = true;
    bool destroySelf = false;
    float destroyDelay = 3;  // s
    qvRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy =
        qvRiderBehaviourOnVehicleDestroy::None;
    std::string boardingCameraState = "CarRider_Boarding";
    Ref<Transform> outsidePivot;
    VehicleCameraMode defaultCameraMode = VehicleCameraMode::Inside;
    std::shared_ptr<qvInsideModeData> insideModeData;
    std::shared_ptr<qvOutsideModeData> outsideModeData;
    std::shared_ptr<qvOrbitModeData> orbitModeData;
    int32_t groundLayerMask = 1;
    qvTarnBoxCast groundCaster;
    qvTarnSphereCast waterCaster{Vec3::zero, 0.1f, Mathf::Infinity};
    int32_t obstacleLayerMask = 1;
    qvTarnBoxCast crashCaster;
    EntryList entryList;
    VehicleType vehicleType = VehicleType::None;
    bool useFreeze = false;
    float minGroundDistance = 0.3f;  // m
    float maxExitVehicleSpeed = 1;   // m/s
    int32_t waterLayerMask = 1 << 4;
    std::string waterTag = "Water";
    float waterResistance = 5.5f;
    WaterTriggerType waterTriggerType = WaterTriggerType::WaterSurfaceLevel;
    float waterThreshold = 0;  // m
    float waterSurfaceThreshold = 0.3f;
    bool debugMode = false;

    // Events.
    Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
    Event<GameObject*> OnCrash;  // once per rider thrown out
    Event<const std::string&> OnCameraStateChanged;

    // State.
    bool lockInput = false;
    bool isPlayerOnBoard = false;
    float speed = 0;  // m/s
    bool inWater = false;
    Ref<GameObject> water;
    float waterSurfaceLevel = 0;
    float waterDistance = 0;
    Ref<Transform> tr;
    Ref<Rigidbody> rb;
    std::vector<Ref<Collider>> colliders;  // the whole vehicle's, found when created
    Ref<qvVehicleCamera> vehicleCamera;
    Ref<Camera> vehicleMainCamera;
    float originMass = 0;  // kg
    RoutineHandle WaitUntilStabledCoroutine;
    bool isDestroySelfTriggered = false;
    Ref<qvVehicleRiderBase> playerRider;

    // The casts skip the vehicle's own colliders.
    bool FilterCollider(const Collider* collider) override;

    virtual bool IsAvailable() const { return isAvailable_; }
    virtual void SetIsAvailable(bool available) { isAvailable_ = available; }
    bool IsOnAction() const { return isOnAction_; }
    void SetIsOnAction(bool on) {
        if (isOnAction_ != on) isOnAction_ = on;
    }
    virtual float Speed() const { return speed; }
    virtual bool IsGrounded() const { return true; }
    // groundCaster as of the last physics step. The box is cast on the first ask after a step,
    // from where the vehicle stood at that step: most steps nobody asks.
    const qvTarnBoxCast& MeasuredGround() const;
    virtual bool IsOverturned() const;
    virtual bool InWater() const { return inWater; }
    virtual void SetInWater(bool in) { inWater = in; }
    virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
    virtual void SetWaterSurfaceLevel(float level) { waterSurfaceLevel = level; }

    // Hooks.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    virtual void IgnoreColliders(Collider* collider, bool ignore);
    virtual void IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>& others,
                                 bool ignore);
    virtual void DelayedIgnoreCollision(Collider* collider, bool ignore, float delay);
    virtual void SetVehicleController(qvVehicleRiderBase* rider, bool enable, bool autoDrive) {
        (void)rider, (void)enable, (void)autoDrive;
    }
    virtual void SetVehicleRigidbody(bool enable, bool freeze);
    virtual void SetFreezeRigidbody(bool freeze);
    virtual bool FindVehicleCamera();
    virtual void SetVehicleCameraController(qvVehicleRiderBase* rider, bool enable) {
        (void)rider, (void)enable;
    }
    virtual Routine WaitUntilStabled(std::function<void()> callback);
    virtual void UpdateWaterDepthDetection();
    virtual void OnReceiveDamage(const Damage& damage);
    virtual bool EnterEntryCondition() { return true; }
    virtual bool ExitEntryCondition() { return true; }
    virtual qvVehicleEntry* SetEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider,
                                     VehicleSeatState seatState);
    virtual bool HasEmptySeat() const;
    virtual bool HasAllSeatOccupied() const;
    virtual bool IsAllRidersOnBoard() const;
    virtual void ApplyRagdollForce(const Damage& damage, float mass, const Vector3& direction,
                                   float force);
    virtual Routine DoorAnimation(qvVehicleEntry* entry, bool isGroupEntry);
    virtual bool EnterEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider);
    virtual bool ExitEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider, float delay);
    virtual void EnterActionState(qvVehicleRiderBase* rider) { (void)rider; }
    virtual void ExitActionState(qvVehicleEntry* entry, qvVehicleRiderBase* rider);
    virtual void Interrupt(qvVehicleRiderBase* rider);

    float GetSlopeAngle(const Vector3& hitNormal) const;
    bool HasEntry(const qvVehicleEntry* entry) const;
    // The seat the rider's seatIndex names in entry, none when out of range.
    static VehicleEntrySeat* SeatOf(qvVehicleEntry& entry, const qvVehicleRiderBase& rider);

protected:
    Routine DoIgnoreCollision(Ref<Collider> collider, bool ignore, float delay);
    void StartDoorRoutine(qvVehicleEntry& entry);
    bool Running(RoutineHandle handle) const;

    bool isAvailable_ = false;
    bool isOnAction_ = false;

private:
    // Where the last physics step would have cast groundCaster from, until someone asks.
    struct PendingGroundCast {
        bool pending = false;
        Vector3 origin{0};
        Vector3 direction{0};
        Quaternion orientation = Quat::identity;
    } groundCast_;
};

}  // namespace sawari
