/*
 * Runs the boarding of a vehicle: it grants and frees seats, plays doors, keeps riders' colliders
 * from hitting the vehicle, and gets riders out when it crashes or dies. A rider passes from
 * EnterEntry through the occupied state to ExitEntry and ExitActionState, or leaves early through
 * Interrupt, and the seat state records each stage. Seats, door timers and routine handles live in
 * the entries and are shared with the door routine, which runs across frames. Awake must come
 * first, because it stores the transform, the body, the colliders and the doors' resting poses the
 * rest works from.
 */
#include "riding/boarding/qvVehicleAssistant.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvVehicleCamera.h"
#include "riding/boarding/qvVehicleRiderBase.h"

namespace sawari {

qvVehicleAssistant::qvVehicleAssistant() = default;

// True for the colliders Awake gathered from this object and its children, compared by address.
bool qvVehicleAssistant::FilterCollider(const Collider* collider) {
    for (const Ref<Collider>& c : colliders) {
        if (c.get() == collider) return true;
    }
    return false;
}

// The dot product of the two up axes is negative once the tilt passes 90 degrees: at 120 it is
// -0.5 and counts, lying exactly on the side gives 0 and does not. Before Awake has set tr the
// answer is false.
bool qvVehicleAssistant::IsOverturned() const {
    return tr && Vec3::Dot(tr->up(), Vec3::up) < 0;
}

void qvVehicleAssistant::Awake() {
    tr = &transform();
    rb = GetComponent<Rigidbody>();
    // Resting door poses must be taken before a door moves: a hinge turns relative to the stored
    // rotation, and DoorAnimation puts the door back to both values at the end.
    for (auto& entry : entryList) {
        if (!entry) continue;
        if (entry->doorModel) {
            entry->originDoorLocalPosition = entry->doorModel->localPosition();
            entry->originDoorRotation = entry->doorModel->localRotation();
        } else {
            entry->originDoorLocalPosition = Vec3::zero;
            entry->originDoorRotation = Quat::identity;
        }
    }
    // Cleared first so that a second run does not list the colliders twice.
    colliders.clear();
    for (Collider* c : GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
    waterCaster.useCast = false;
}

void qvVehicleAssistant::Start() {
    qvHealthController::Start();
    waterCaster.radius = 0.1f;
    waterCaster.maxDistance = Mathf::Infinity;
    // Removing before adding keeps one registration if Start runs again; two would handle each hit
    // twice. The method is virtual, so a derived class's version is the one called.
    onReceiveDamage.RemoveListener(this, &qvVehicleAssistant::OnReceiveDamage);
    onReceiveDamage.AddListener(this, &qvVehicleAssistant::OnReceiveDamage);
}

void qvVehicleAssistant::FixedUpdate() {
    if (!IsAvailable()) return;
    speed = rb ? Vec3::Magnitude(rb->velocity()) : 0.0f;
    // Only the pose for the ground cast is stored here; the cast waits until MeasuredGround is
    // asked. Steps in which nobody asks cost no cast.
    groundCast_ = {true, tr->TransformPoint(groundCaster.origin), -tr->up(), tr->rotation()};
}

// Runs the stored cast on the first call after a physics step and returns the kept result on later
// ones. The pose is the one from FixedUpdate, so the answer does not depend on when in the step it
// is asked.
const qvTarnBoxCast& qvVehicleAssistant::MeasuredGround() const {
    if (groundCast_.pending) {
        // Filled lazily; the cast itself changes nothing but the caster's own result.
        auto& self = const_cast<qvVehicleAssistant&>(*this);
        self.groundCast_.pending = false;
        self.groundCaster.CastFrom(groundCast_.origin, groundCast_.direction,
                                   groundCast_.orientation, groundLayerMask,
                                   QueryTriggerInteraction::Ignore, &self);
    }
    return groundCaster;
}

void qvVehicleAssistant::Update() {
    qvHealthController::Update();
}

// Gives 100 times the sine of the slope along the vehicle, not degrees: level ground is 0, a 30
// degree climb ahead is 50, the same slope downhill -50. Off the ground it returns 90.
float qvVehicleAssistant::GetSlopeAngle(const Vector3& hitNormal) const {
    if (!IsGrounded()) return 90;
    return 100 * Vec3::Dot(Vec3::Cross(tr->right(), hitNormal), Vec3::up);
}

void qvVehicleAssistant::IgnoreColliders(Collider* collider, bool ignore) {
    IgnoreColliders(collider, colliders, ignore);
}

// Does nothing for a null collider, and passes over entries that are gone and the collider itself,
// since a pair needs two different colliders.
void qvVehicleAssistant::IgnoreColliders(Collider* collider,
                                         const std::vector<Ref<Collider>>& others, bool ignore) {
    if (!collider) return;
    for (const Ref<Collider>& other : others) {
        if (other && other.get() != collider) Physics::IgnoreCollision(*collider, *other, ignore);
    }
}

void qvVehicleAssistant::DelayedIgnoreCollision(Collider* collider, bool ignore, float delay) {
    StartCoroutine(DoIgnoreCollision(Ref<Collider>(collider), ignore, delay));
}

// Holds the collider by Ref across the wait, because the rider may be destroyed before the delay
// ends.
Routine qvVehicleAssistant::DoIgnoreCollision(Ref<Collider> collider, bool ignore, float delay) {
    co_await WaitForSeconds{delay};
    IgnoreColliders(collider.get(), ignore);  // none once the rider is gone
}

// enable wins over freeze: (true, true) lifts the constraints, (false, true) freezes the body, and
// (false, false) leaves the constraints as they are.
void qvVehicleAssistant::SetVehicleRigidbody(bool enable, bool freeze) {
    if (!rb || (!enable && !freeze)) return;
    rb->constraints = enable ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll;
}

// Constraints are written only when the flag changes, so repeating a call does not undo what
// SetVehicleRigidbody set meanwhile. The flag is kept even without a body.
void qvVehicleAssistant::SetFreezeRigidbody(bool freeze) {
    if (freeze != useFreeze && rb) {
        rb->constraints = freeze ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::None;
    }
    useFreeze = freeze;
}

// Leaves a single vehicle camera in the scene. Among several, the one already held is kept, or the
// first found if none is held, and the other camera objects are destroyed.
bool qvVehicleAssistant::FindVehicleCamera() {
    std::vector<qvVehicleCamera*> found = scene().FindObjectsOfType<qvVehicleCamera>(true);
    if (found.size() > 1) {
        if (!vehicleCamera) {
            vehicleCamera = found.front();
            vehicleMainCamera = found.front()->localCamera;
        }
        for (qvVehicleCamera* c : found) {
            if (c != vehicleCamera.get()) scene().Destroy(c->gameObject());
        }
        return true;
    }
    if (found.size() == 1) {
        vehicleCamera = found.front();
        vehicleMainCamera = found.front()->localCamera;
        return true;
    }
    if (debugMode) Debug::LogError("VehicleCamera has not been found!");
    return false;
}

// Waits at least one frame before reading the velocity, then until it is 0.001 m/s or less;
// without a body it ends after that frame. The handle is cleared after the callback, so the
// routine still counts as running while the callback works.
Routine qvVehicleAssistant::WaitUntilStabled(std::function<void()> callback) {
    float measured = Mathf::Infinity;
    while (true) {
        co_await NextFrame{};
        measured = rb ? Vec3::Magnitude(rb->velocity()) : 0.0f;
        if (measured <= 0.001f) break;
    }
    if (callback) callback();
    WaitUntilStabledCoroutine = {};
}

// Casts straight down from the water surface level at the vehicle's x and z. A miss means distance
// 0 and not in water. On a hit, the in-water flag is set here only for the WaterSurfaceLevel
// trigger type; for others it stays as it was.
void qvVehicleAssistant::UpdateWaterDepthDetection() {
    if (!waterCaster.useCast) return;
    Vector3 at = tr->position();
    at.y = WaterSurfaceLevel();
    waterCaster.origin = at;
    waterCaster.Cast(Vec3::down, waterLayerMask, QueryTriggerInteraction::Ignore, this);
    if (!waterCaster.isDetected) {
        waterDistance = 0;
        SetInWater(false);
        return;
    }
    waterDistance = waterCaster.distance;
    if (waterTriggerType == WaterTriggerType::WaterSurfaceLevel) {
        SetInWater(waterDistance <= waterThreshold && tr->position().y <= WaterSurfaceLevel());
    }
}

void qvVehicleAssistant::OnReceiveDamage(const Damage&) {
    if (!useHealth || !isDead() || isDestroySelfTriggered) return;
    // Set before the riders are dealt with, so damage arriving during that work or later does not
    // start the death again.
    isDestroySelfTriggered = true;
    if (destroySelf) {
        // Only Occupied seats count for this choice, but once one is found, riders still getting
        // in or out are handled below as well.
        if (!VehicleEntryExtension::AnyRiderOnBoard(entryList)) {
            scene().Destroy(gameObject(), destroyDelay);
        } else {
            bool destroy = true;
            // Riders leave through calls that change the seats, so take them first.
            struct Sitting {
                Ref<qvVehicleRiderBase> rider;
                qvVehicleEntry* entry;
            };
            // The Ref shows whether a rider still exists when its turn comes, as an earlier exit
            // may have removed it. The entry pointer stays good because the entry list itself is
            // not altered here.
            std::vector<Sitting> sitting;
            for (auto& entry : entryList) {
                for (VehicleEntrySeat& seat : entry->seatList) {
                    if (seat.rider) sitting.push_back({seat.rider, entry.get()});
                }
            }
            switch (riderBehaviourOnVehicleDestroy) {
                case qvRiderBehaviourOnVehicleDestroy::DontDestroy:
                    destroy = false;
                    break;
                case qvRiderBehaviourOnVehicleDestroy::None:
                    // Nobody is put out in this case; a player only loses input before the vehicle
                    // is destroyed.
                    for (Sitting& s : sitting) {
                        if (s.rider && s.rider->isPlayer) {
                            s.rider->LockAllInput(true);
                            s.rider->lockInput = true;
                        }
                    }
                    break;
                case qvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit:
                    for (Sitting& s : sitting) {
                        qvVehicleRiderBase* rider = s.rider.get();
                        if (!rider) continue;
                        // Riders are thrown level, from the seat towards the exit check point:
                        // seat (0, 1, 0) and check point (-2, 0, 0) give (-1, 0, 0). If the two
                        // lie above each other or one is unset, the direction stays zero, as a
                        // vector that short cannot be normalised sensibly.
                        Vector3 direction = Vec3::zero;
                        VehicleEntrySeat* seat = SeatOf(*s.entry, *rider);
                        if (seat && seat->seat && s.entry->exitCheckPoint) {
                            Vector3 d = Vec3::ProjectOnPlane(
                                s.entry->exitCheckPoint->position() - seat->seat->position(),
                                Vec3::up);
                            if (Vec3::Magnitude(d) > 0.00001f) direction = Vec3::Normalize(d);
                        }
                        rider->forceExitDamage.sender = &gameObject();
                        rider->forceExitDamage.activeRagdoll = true;
                        rider->ExitByRagdoll(rider->forceExitDamage, direction,
                                             rider->exitRagdollForce);
                    }
                    break;
                case qvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit:
                    for (Sitting& s : sitting) {
                        if (s.rider) s.rider->ExitEntry(false);
                    }
                    break;
            }
            if (destroy) scene().Destroy(gameObject(), destroyDelay);
        }
    }
    // Done last and also when destroySelf is off: a body left frozen or kinematic would hang in
    // place instead of falling.
    if (rb) {
        rb->useGravity = true;
        rb->isKinematic = false;
        rb->constraints = RigidbodyConstraints::None;
    }
}

// Compares addresses without reading through entry, so a pointer from another vehicle is refused.
bool qvVehicleAssistant::HasEntry(const qvVehicleEntry* entry) const {
    if (!entry) return false;
    for (const auto& e : entryList) {
        if (e.get() == entry) return true;
    }
    return false;
}

// The seat the rider's index names in this entry, or null when the index is outside it: with two
// seats, 0 and 1 are accepted, -1 and 2 are not. It does not check who holds the seat.
VehicleEntrySeat* qvVehicleAssistant::SeatOf(qvVehicleEntry& entry,
                                             const qvVehicleRiderBase& rider) {
    if (rider.seatIndex < 0 || rider.seatIndex >= static_cast<int>(entry.seatList.size())) {
        return nullptr;
    }
    return &entry.seatList[static_cast<size_t>(rider.seatIndex)];
}

// Rider and state change together: None empties the seat, the other states store the rider.
// Returns null and changes nothing if the entry is foreign, the rider null or the index out of
// range.
qvVehicleEntry* qvVehicleAssistant::SetEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider,
                                             VehicleSeatState seatState) {
    if (!HasEntry(entry) || !rider) return nullptr;
    VehicleEntrySeat* seat = SeatOf(*entry, *rider);
    if (!seat) return nullptr;
    seat->rider = seatState == VehicleSeatState::None ? nullptr : rider;
    seat->seatState = seatState;
    // The door routine counts on this same timer, so a phase in progress starts over from 0.
    entry->doorTimer = 0;
    return entry;
}

bool qvVehicleAssistant::HasEmptySeat() const {
    int entryIndex = -1, seatIndex = -1;
    VehicleEntrySeat* seat = nullptr;
    return VehicleEntryExtension::TryGetEmptyEntrySeat(entryList, entryIndex, seat, seatIndex,
                                                       true);
}

bool qvVehicleAssistant::HasAllSeatOccupied() const {
    return VehicleEntryExtension::HasAllSeatOccupied(entryList);
}

bool qvVehicleAssistant::IsAllRidersOnBoard() const {
    return VehicleEntryExtension::IsAllRidersOnBoard(entryList);
}

void qvVehicleAssistant::ApplyRagdollForce(const Damage& damage, float /*mass*/,
                                           const Vector3& direction, float force) {
    // speed stays 0 until the next physics step measures it again.
    speed = 0;
    std::vector<Ref<qvVehicleRiderBase>> thrown;
    for (auto& entry : entryList) {
        for (VehicleEntrySeat& seat : entry->seatList) {
            qvVehicleRiderBase* rider = seat.rider.get();
            if (!rider) continue;
            VehicleEntrySeat* own = rider->Seat();
            // Throwing a rider may change seats, so the riders are collected first. Those still
            // entering or leaving are left out.
            if (own && own->seatState == VehicleSeatState::Occupied) thrown.emplace_back(rider);
        }
    }
    for (Ref<qvVehicleRiderBase>& rider : thrown) {
        if (!rider) continue;
        OnCrash.Invoke(&rider->gameObject());
        // Checked again because a crash listener may have destroyed the rider.
        if (rider) rider->ExitByRagdoll(damage, direction, force);
    }
}

bool qvVehicleAssistant::Running(RoutineHandle handle) const {
    return handle && scene().routines().IsRunning(handle);
}

// One routine per entry: a second rider at a door already moving joins the running one. An entry
// with more than one seat is treated as a group entry.
void qvVehicleAssistant::StartDoorRoutine(qvVehicleEntry& entry) {
    if (Running(entry.DoorAnimationCoroutine)) return;
    entry.DoorAnimationCoroutine = {};
    RoutineHandle h = StartCoroutine(DoorAnimation(&entry, entry.seatList.size() > 1));
    // The routine may already have ended, for example without a door model, and cleared the field
    // itself; storing its handle now would leave a stale one.
    if (Running(h)) entry.DoorAnimationCoroutine = h;
}

// Opens the door along its curve, waits if the entry is shared, then closes it. With a curve
// ending at 1 s and frames of 0.25 s, the door is posed at 0, 0.25, 0.5, 0.75 and 1. The model is
// tested each frame, since it may vanish between frames.
Routine qvVehicleAssistant::DoorAnimation(qvVehicleEntry* entry, bool isGroupEntry) {
    if (!entry->doorModel) {
        entry->DoorAnimationCoroutine = {};
        co_return;
    }
    float duration = entry->doorOpenCurve.endTime();
    while (entry->doorTimer <= duration) {
        if (entry->doorModel)
            VehicleEntryExtension::OpenDoor(*entry->doorModel, *entry, entry->doorTimer);
        entry->doorTimer += Time::deltaTime();
        co_await NextFrame{};
    }
    entry->doorOperationState = DoorOperationState::Opened;
    entry->doorTimer = 0;
    // A shared door stays open until no seat of the whole vehicle, not just of this entry, is
    // Reserved, Enter or Exit.
    if (isGroupEntry) {
        while (!IsAllRidersOnBoard()) co_await NextFrame{};
    }
    duration = entry->doorCloseCurve.endTime();
    while (entry->doorTimer <= duration) {
        if (entry->doorModel)
            VehicleEntryExtension::CloseDoor(*entry->doorModel, *entry, entry->doorTimer);
        entry->doorTimer += Time::deltaTime();
        co_await NextFrame{};
    }
    entry->doorOperationState = DoorOperationState::Closed;
    entry->doorTimer = 0;
    // The last frame seldom lands on the end of the curve: with 0.3 s frames and a 1 s curve it is
    // posed at 0.9. Restoring the resting pose closes the gap.
    if (entry->doorModel) {
        entry->doorModel->SetLocalPosition(entry->originDoorLocalPosition);
        entry->doorModel->SetLocalRotation(entry->originDoorRotation);
    }
    entry->DoorAnimationCoroutine = {};
}

bool qvVehicleAssistant::EnterEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider) {
    if (!IsAvailable() || !HasEntry(entry) || !rider) return false;
    // A seat another rider holds, or one held back for someone, is not taken over.
    VehicleEntrySeat* seat = SeatOf(*entry, *rider);
    // A rider who already holds the seat, for instance as Reserved, passes this test.
    if (!seat || (seat->seatState != VehicleSeatState::None && seat->rider.get() != rider)) {
        return false;
    }
    SetEntry(entry, rider, VehicleSeatState::Enter);
    if (entry->doorOperationType != DoorOperation::None) StartDoorRoutine(*entry);
    if (!rider->isPlayer) return true;
    playerRider = rider;
    // Without this the player's colliders would push against the vehicle while climbing in.
    // ExitActionState undoes it at once, Interrupt after a delay. Riders other than the player
    // return above and raise no OnStartRiderEnter.
    for (const Ref<Collider>& c : rider->colliders) IgnoreColliders(c.get(), true);
    OnStartRiderEnter.Invoke();
    return true;
}

bool qvVehicleAssistant::ExitEntry(qvVehicleEntry* entry, qvVehicleRiderBase* rider,
                                   float /*delay*/) {
    if (!IsAvailable() || !HasEntry(entry) || !rider) return false;
    // The seat keeps its rider in the Exit state. SetVehicleController below needs that to find
    // the entry and tell a driver from a passenger; clearing the seat here would lose it.
    SetEntry(entry, rider, VehicleSeatState::Exit);
    StartDoorRoutine(*entry);
    OnStartRiderExit.Invoke();
    SetVehicleController(rider, false, false);
    return true;
}

// Ends an exit begun by ExitEntry. Only a rider from a driving entry ends the action, so a
// passenger stepping out does not stop the drive. The seat is freed before OnFinishAction, so
// listeners find it empty.
void qvVehicleAssistant::ExitActionState(qvVehicleEntry* entry, qvVehicleRiderBase* rider) {
    if (!rider) return;
    if (entry && entry->canDrive && isOnAction_) isOnAction_ = false;
    if (rider->isPlayer) {
        isPlayerOnBoard = false;
        SetVehicleCameraController(rider, false);
        playerRider.reset();
        for (const Ref<Collider>& c : rider->colliders) IgnoreColliders(c.get(), false);
    }
    SetEntry(entry, rider, VehicleSeatState::None);
    OnFinishAction.Invoke();
}

// Breaks boarding off at whatever stage it is. The action ends even without a rider, but seats are
// released only if the rider's own seat is past Reserved.
void qvVehicleAssistant::Interrupt(qvVehicleRiderBase* rider) {
    isOnAction_ = false;
    if (rider) {
        VehicleEntrySeat* own = rider->Seat();
        bool holdsSeat = own && own->seatState != VehicleSeatState::None &&
                         own->seatState != VehicleSeatState::Reserved;
        for (auto& entry : entryList) {
            if (!holdsSeat) break;
            for (VehicleEntrySeat& seat : entry->seatList) {
                if (seat.rider.get() != rider) continue;
                if (rider->isPlayer) {
                    isPlayerOnBoard = false;
                    SetVehicleCameraController(rider, false);
                    for (const Ref<Collider>& c : rider->colliders) {
                        // The player may still overlap the vehicle here, and colliding again at
                        // once would force the two apart, so contact returns after half a second.
                        DelayedIgnoreCollision(c.get(), false, 0.5f);
                    }
                    // Has to run before the seat is cleared below, because the entry is found
                    // through the rider it holds.
                    if (entry->canDrive) SetVehicleController(rider, false, false);
                }
                // The seat that holds this rider, not whichever its index names here.
                seat.rider = nullptr;
                seat.seatState = VehicleSeatState::None;
                entry->doorTimer = 0;
            }
        }
    }
    OnInterruptedAction.Invoke();
}

}  // namespace sawari
