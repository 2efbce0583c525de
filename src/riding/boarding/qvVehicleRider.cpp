/*
 * Takes a character into a vehicle seat, keeps it there and brings it out again. A button press
 * read in Update finds a door and starts the Enter phase, LateUpdate steers the body along with
 * the animation, and when that ends EnterActionState seats the rider. Leaving runs through
 * ExitVehicle, ExitEntry and ExitActionState in the same way, while Interrupt cuts straight to
 * standing. ridingState_ tells which phase is running, and vehicleAssistant, vehicleEntry and
 * seatIndex together name the seat. LeaveSeatedMode and RestoreSettings undo the input locks and
 * the capsule, head and camera changes of the ride.
 */
#include "riding/boarding/qvVehicleRider.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Inventory.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvVehicleAssistant.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

namespace {
constexpr float kEnterHandOverTime = 0.9f;  // normalised time the door animation hands over
constexpr float kHandOverFade = 0.25f;      // s
// The exit capsule stands this far above the exit point, so the ground is no obstacle.
constexpr float kExitClearance = 0.05f;  // m

// Keeps the heading and drops any tilt: a forward of (0, 0.6, 0.8) gives a level look along +z. A
// vector pointing straight up or down has no heading left after the projection, so it yields the
// identity rotation instead of normalising a zero vector.
Quaternion LevelLook(const Vector3& forward) {
    Vector3 f = Vec3::ProjectOnPlane(forward, Vec3::up);
    if (Vec3::Magnitude(f) <= 0.00001f) return Quat::identity;
    return Quat::LookRotation(Vec3::Normalize(f), Vec3::up);
}

// A path the scene gave the seat: an unset one is a single point repeated.
bool HasOwnPath(const qvCatmullRom& spline) {
    if (spline.splinePoints.empty()) return false;
    for (const Vector3& p : spline.controlPoints) {
        // The limit is on the squared distance, so control points must lie more than 0.0001 units
        // from the first one to count as a path.
        if (Vec3::SqrMagnitude(p - spline.controlPoints.front()) > 1e-8f) return true;
    }
    return false;
}
}  // namespace

qvVehicleRider::qvVehicleRider()
    : vehicleRidingModeHash(Animator::StringToHash("VehicleRidingMode")),
      vehicleRiderStateHash(Animator::StringToHash("VehicleRiderState")),
      riderStateHash(Animator::StringToHash("RiderState")) {
    // -1 means no seat; FindEntry takes a handed-over seat only from index 0 upwards.
    seatIndex = -1;
    // Used as a speed, not a physical force: ExitByRagdoll multiplies a unit direction by it, so 8
    // throws the rider out at 8 units a second.
    exitRagdollForce = 8;
    forceExitDamage.damageValue = 30;
    forceExitDamage.noReaction = true;
}

// The controller is reached through the input component each time, so it is null until
// StartRoutine has found that component. capsule() and animator() pass the null on, and their
// callers have to test for it.
qvThirdPersonController* qvVehicleRider::character() const {
    qvThirdPersonInput* in = tpInput.get();
    return in ? in->cc() : nullptr;
}

CapsuleCollider* qvVehicleRider::capsule() const {
    qvThirdPersonController* cc = character();
    return cc ? cc->_capsuleCollider.get() : nullptr;
}

Animator* qvVehicleRider::animator() const {
    qvThirdPersonController* cc = character();
    return cc ? cc->animator.get() : nullptr;
}

qvMotorcycleRider* qvVehicleRider::motorcycleRider() const {
    return GetComponent<qvMotorcycleRider>();
}

// True for the character's own colliders, as gathered in Awake. The exit check uses it so that the
// character's body does not count as an obstacle to itself.
bool qvVehicleRider::FilterCollider(const Collider* collider) {
    for (const Ref<Collider>& c : colliders) {
        if (c.get() == collider) return true;
    }
    return false;
}

// ---- properties mirrored into the animator

float qvVehicleRider::AnimationSpeed() const {
    Animator* a = animator();
    // Without an animator the speed reads as 1, the normal rate, which is also what the rider
    // returns to after each phase.
    return a ? a->GetFloat("AnimationSpeed") : 1.0f;
}

void qvVehicleRider::SetAnimationSpeed(float value) {
    if (Animator* a = animator()) a->SetFloat("AnimationSpeed", value);
}

// The field is set even when there is no animator or it lacks the parameter, so the ride logic
// does not depend on how the animator is set up. The mode goes out as a float, whereas the state
// below goes out as an integer; the parameter types in the animator have to match.
void qvVehicleRider::SetVehicleRidingModeState(VehicleRidingMode value) {
    ridingMode_ = value;
    if (Animator* a = animator(); a && a->HasParameter(vehicleRidingModeHash))
        a->SetFloat(vehicleRidingModeHash, static_cast<float>(value));
}

void qvVehicleRider::SetVehicleRiderState(VehicleRidingState value) {
    // The code in this class decides by this field, not by the animator's copy, which is only
    // there to drive the animations.
    ridingState_ = value;
    if (Animator* a = animator(); a && a->HasParameter(vehicleRiderStateHash))
        a->SetInteger(vehicleRiderStateHash, static_cast<int>(value));
}

int qvVehicleRider::RiderState() const {
    Animator* a = animator();
    return a && a->HasParameter(riderStateHash) ? a->GetInteger(riderStateHash) : 0;
}

qvMatchTarget qvVehicleRider::EnterMatchTarget() const {
    return vehicleEntry ? vehicleEntry->enterMatchTarget : qvMatchTarget{};
}

qvMatchTarget qvVehicleRider::ExitMatchTarget() const {
    return vehicleEntry ? vehicleEntry->exitMatchTarget : qvMatchTarget{};
}

// ---- creation and start

void qvVehicleRider::Awake() {
    colliders.clear();
    // The argument true includes colliders on inactive children, so parts that are switched on
    // later are already known to FilterCollider.
    for (Collider* c : GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
}

void qvVehicleRider::Start() {
    StartCoroutine(StartRoutine());
}

Routine qvVehicleRider::StartRoutine() {
    // The set-up is put off to the end of the frame, and Update, LateUpdate and the IK pass do
    // nothing until SetIsAvailable(true) at its end. A vehicle or seat assigned before this point
    // is cleared below.
    co_await WaitForEndOfFrame{};
    tr = &transform();
    vehicleAssistant.reset();
    vehicleEntry = nullptr;
    seatIndex = -1;
    tpInput = GetComponent<qvThirdPersonInput>();
    if (!tpInput || !character()) co_return;  // no character: never available
    isPlayer = true;
    hasInterrupted = false;
    ragdoll = GetComponent<Ragdoll>();
    headTrack = GetComponent<HeadTrack>();
    if (HeadTrack* h = headTrack.get()) {
        // The weights are read once, before any ride, because EnterActionState sets them to zero.
        // Reading them again while seated would store those zeros and RestoreSettings would then
        // keep the head still on foot.
        oldHeadTrackFreeBodyWeight = h->freeBodyWeight;
        oldHeadTrackStrafeBodyWeight = h->strafeBodyWeight;
        oldHeadTrackAimingBodyWeight = h->aimingBodyWeight;
    }
    if (tpInput->tpCamera) characterCamera = tpInput->tpCamera->GetComponent<Camera>();
    if (Inventory* inventory = GetComponentInChildren<Inventory>(true)) {
        if (Camera* cam = inventory->gameObject().GetComponentInChildren<Camera>()) {
            inventoryCamera = cam;
            // Kept because EnterActionState may add the vehicle layer to this mask;
            // RestoreSettings writes the whole mask back, so changes made to it during a ride are
            // lost.
            oldCullingMask = cam->cullingMask;
        }
    }
    SetIsAvailable(true);
}

// ---- every frame

void qvVehicleRider::Update() {
    if (!IsAvailable() || !tpInput || !tpInput->isActiveAndEnabled()) return;
    // Entering and leaving can share one button. A press on foot starts the Enter phase, and
    // ExitInput in the same frame does nothing because IsSeated() is still false; a press while
    // seated is turned down by EnterVehicle, which needs the state None, and then reaches
    // ExitVehicle.
    EnterInput();
    if (isOnAction) {
        tpInput->SetLockBasicInput(true);
        ExitInput();
    }
}

void qvVehicleRider::EnterInput() {
    if (enterInput.useInput && enterInput.GetButtonDown()) EnterVehicle();
}

void qvVehicleRider::ExitInput() {
    if (exitInput.useInput && exitInput.GetButtonDown()) ExitVehicle();
}

// ---- getting in

bool qvVehicleRider::EnterEntryCondition() const {
    if (!IsAvailable() || isOnAction) return false;
    qvMotorcycleRider* bike = motorcycleRider();
    // A motorcycle rider on the same character blocks boarding only while it is both available and
    // on an action of its own.
    return !bike || !bike->IsAvailable() || !bike->isOnAction;
}

// FindEntry settles vehicle, entry and seat before EnterEntry uses them, so the two must run in
// this order. A press that finds nothing drops the entry; a door trigger the character still faces
// offers it again on its next OnTriggerStay.
void qvVehicleRider::EnterVehicle() {
    if (ridingState_ != VehicleRidingState::None || lockInput) return;
    if (qvMotorcycleRider* bike = motorcycleRider()) {
        int s = bike->riderState;
        if (s == 1 || s == 2 || s == 4) return;
    }
    if (EnterEntryCondition() && FindEntry()) {
        CheckChainedAction();
        EnterEntry();
        return;
    }
    if (vehicleEntry) vehicleEntry->doorTimer = 0;
    vehicleEntry = nullptr;
}

bool qvVehicleRider::FindEntry() {
    // A seat handed over by a door trigger is used as it is, with no cast. If its vehicle refuses,
    // the attempt ends here and no other door is looked for.
    if (vehicleAssistant && vehicleEntry && seatIndex >= 0) {
        return vehicleAssistant->IsAvailable() && vehicleAssistant->EnterEntryCondition();
    }
    if (!doorCheckCaster.useCast) return false;
    // Collide lets the cast hit trigger colliders too, so a door may be marked by a trigger volume
    // rather than a solid shape.
    doorCheckCaster.Cast(transform(), transform().forward(), doorLayerMask,
                         QueryTriggerInteraction::Collide, this);
    // The three references are dropped together, so a failed search leaves no half-chosen seat for
    // the next press to pick up.
    auto fail = [this] {
        vehicleAssistant.reset();
        vehicleEntry = nullptr;
        seatIndex = -1;
        return false;
    };
    if (!doorCheckCaster.isDetected || !doorCheckCaster.hit.collider) return fail();
    GameObject& hitObject = doorCheckCaster.hit.collider->gameObject();
    auto* assistant = hitObject.GetComponentInParent<qvVehicleAssistant>();
    if (!assistant || !assistant->IsAvailable() || !assistant->EnterEntryCondition()) {
        return fail();
    }
    for (auto& entry : assistant->entryList) {
        // The door is recognised by its transform, so the collider that was hit must sit on the
        // doorModel object itself. One on a child of the door finds the vehicle through its
        // parents but matches no entry, and the search fails.
        if (!entry || entry->doorModel.get() != &hitObject.transform()) continue;
        VehicleEntrySeat* seat = nullptr;
        int index = -1;
        // The first entry with this door decides: when it has no free seat, the entries after it
        // are not tried.
        if (!VehicleEntryExtension::TryGetEmptyEntrySeat(*entry, seat, index, true)) return fail();
        vehicleAssistant = assistant;
        vehicleEntry = entry.get();
        seatIndex = index;
        seat->seatState = VehicleSeatState::Enter;
        return true;
    }
    return fail();
}

namespace {
// Seated, the character neither moves, checks its ground nor animates on its own; standing, it
// does all of that again. Either way it starts from rest, standing.
void SetSeatedControls(qvThirdPersonController& cc, qvThirdPersonInput& in, bool seated) {
    // The posture flags are reset in both directions. Boarding while crouched or in a jump would
    // otherwise bring that state back when the rider stands up again.
    cc.isCrouching = false;
    cc.isGrounded = true;
    cc.isJumping = false;
    cc.isSprinting = false;
    cc.isStrafing = false;
    // Called after the flags have been cleared and before disableAnimations is set, so the
    // animator parameters are reset while the controller still animates.
    cc.ResetInputAnimatorParameters();
    cc.disableCheckGround = seated;
    cc.disableAnimations = seated;
    in.SetLockBasicInput(seated);
    in.lockMoveInput = seated;
    cc.lockMovement = seated;
    cc.lockRotation = seated;
    cc.lockSpeed = seated;
    cc.verticalVelocity = 0;
}
}  // namespace

void qvVehicleRider::EnterSeatedMode() {
    qvThirdPersonController* cc = character();
    qvThirdPersonInput* in = tpInput.get();
    if (!cc || !in) return;
    SetSeatedControls(*cc, *in, true);
    if (Rigidbody* rb = cc->_rigidbody.get()) {
        rb->useGravity = false;
        // The speed is cleared before the body turns kinematic. From then on physics forces no
        // longer move the character, and it follows the seat it is parented to.
        rb->SetVelocity(Vec3::zero);
        rb->isKinematic = true;
    }
    // The capsule stays off while the body passes through the door and the vehicle's shell;
    // EnterActionState turns it on again at riding size.
    SetCapsuleEnable(cc->_capsuleCollider.get(), false);
}

// Starts the first clip of a phase. When the entry has a match target with an animation, that clip
// plays first and AnimatePhase goes on to the seat's own clip; otherwise the seat's clip starts at
// once.
void qvVehicleRider::PlayAction(bool enter) {
    Animator* a = animator();
    VehicleEntrySeat* seat = Seat();
    if (!a || !seat) return;
    qvMatchTarget m = enter ? EnterMatchTarget() : ExitMatchTarget();
    // Both flags belong to the previous phase. A matchStarted_ left true would steer from an old
    // start pose, and an isPlayingAnimation left true would let AnimatePhase end the phase before
    // the new clip has shown up.
    matchStarted_ = false;
    seat->isPlayingAnimation = false;
    if (m.matchTarget && !m.animation.empty()) {
        a->Play(m.animation, 0, 0);
    } else {
        a->Play(enter ? AnimationStateName(seat->enterAnimation)
                      : AnimationStateName(seat->exitAnimation),
                0, 0);
    }
}

void qvVehicleRider::EnterEntry() {
    if (ridingState_ == VehicleRidingState::Enter) return;
    VehicleEntrySeat* seat = Seat();
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (!seat || !assistant || !seat->seat) return;
    // State, speed and isOnAction are set before the vehicle is asked, so it sees a rider who is
    // already entering. The refusal branch below has to undo each of them.
    SetVehicleRiderState(VehicleRidingState::Enter);
    // When IsMultiSeat() holds, the clip is stretched by the seat's duration: a duration of 2
    // gives speed 0.5, and one of 0.5 gives speed 2. A zero or negative duration falls back to 1
    // and avoids the division.
    SetAnimationSpeed(IsMultiSeat() && seat->duration > 0 ? 1 / seat->duration : 1);
    isOnAction = true;
    // A refusal (the seat taken meanwhile) leaves the rider on foot.
    if (!assistant->EnterEntry(vehicleEntry, this)) {
        isOnAction = false;
        SetVehicleRiderState(VehicleRidingState::None);
        SetAnimationSpeed(1);
        ClearEntry();
        return;
    }
    // The world pose is kept, so the character does not jump as it gets its new parent. The
    // animation phase then moves it to the seat, and EnterActionState zeroes what offset remains.
    transform().SetParent(seat->seat.get(), true);
    EnterSeatedMode();
    if (tpInput && tpInput->tpCamera)
        tpInput->tpCamera->ChangeState(assistant->boardingCameraState, true);
    PlayAction(true);
    if (isPlayer) OnStartRiderEnter.Invoke();
}

// ---- the animation phase

void qvVehicleRider::LateUpdate() {
    // isOnAction stays true from EnterEntry until ExitActionState or Interrupt, so this covers
    // boarding, the ride and getting out. Riding and RidingReverse need no work here.
    if (!IsAvailable() || !isOnAction || !isActiveAndEnabled()) return;
    if (ridingState_ == VehicleRidingState::Enter) {
        AnimatePhase(true);
    } else if (ridingState_ == VehicleRidingState::Exit) {
        AnimatePhase(false);
    } else if (ridingState_ == VehicleRidingState::GearUp ||
               ridingState_ == VehicleRidingState::GearDown ||
               ridingState_ == VehicleRidingState::Collision) {
        // The reaction has played once the animator is back in the seated pose.
        Animator* a = animator();
        if (!a) return;
        bool reacting = a->GetCurrentAnimatorStateInfo(0).IsTag("RiderReaction");
        if (reacting) {
            // In these states matchStarted_ serves as a note that the tagged reaction has been
            // seen. Without it, the frames before the animator reaches the reaction would look
            // like its end, and the state would fall back to Riding at once.
            matchStarted_ = true;
        } else if (matchStarted_ && !a->IsInTransition(0)) {
            matchStarted_ = false;
            SetVehicleRiderState(VehicleRidingState::Riding);
        }
    }
}

// Called once a frame during Enter and Exit. It goes by the animator's current state on layer 0:
// the entry's match-target clip, then the seat's clip, then anything else, which means that the
// phase is over.
void qvVehicleRider::AnimatePhase(bool enter) {
    Animator* a = animator();
    VehicleEntrySeat* seat = Seat();
    if (!a || !seat) return;
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    float t = info.normalizedTime;
    qvMatchTarget m = enter ? EnterMatchTarget() : ExitMatchTarget();
    const char* seatState =
        enter ? AnimationStateName(seat->enterAnimation) : AnimationStateName(seat->exitAnimation);
    const qvMatchTargetTime& window = enter ? seat->enterMatchTime : seat->exitMatchTime;
    if (m.matchTarget && !m.animation.empty() && info.IsName(m.animation)) {
        seat->isPlayingAnimation = true;
        if (t >= kEnterHandOverTime) {
            Transform& target = *m.matchTarget;
            transform().SetPositionAndRotation(target.position(), LevelLook(target.forward()));
            // Makes the seat clip record a new start pose, here the match target's place, instead
            // of steering from where the first clip began.
            matchStarted_ = false;
            a->CrossFadeInFixedTime(seatState, kHandOverFade, 0);
        } else {
            MatchTarget(*a, m.matchTarget->position(), m.matchTarget->rotation(),
                        m.matchTarget.get(), t, weightMask, m.matchTime.start, m.matchTime.end);
        }
        return;
    }
    if (info.IsName(seatState)) {
        seat->isPlayingAnimation = true;
        // Normalised time passes 1 once a clip has run its full length, so it is clamped to keep
        // the path and the matching at their end point.
        float u = Mathf::Clamp01(t);
        // Seats with a path of their own follow it; a seat without one (an unset path is one
        // point repeated) is root-matched straight to the seat.
        if (HasOwnPath(seat->spline)) {
            MatchTarget(enter, u);
        } else if (enter) {
            MatchTarget(*a, seat->seat->position(), seat->seat->rotation(), seat->seat.get(), u,
                        weightMask, window.start, window.end);
        } else {
            // The goal is the ground point that ExitEntryCondition stored when the exit was
            // allowed. It is a fixed place in the world and does not move with the vehicle.
            MatchTarget(*a, exitPosition, exitRotation, nullptr, u, weightMask, window.start,
                        window.end);
        }
        return;
    }
    // Reached when neither clip is current. The flag tells a clip that has finished from one that
    // has not started yet; in the second case the phase just waits. Clearing it first makes the
    // phase end once only.
    if (seat->isPlayingAnimation) {
        seat->isPlayingAnimation = false;
        if (enter) {
            EnterActionState();
        } else {
            ExitActionState(false);
        }
    }
}

void qvVehicleRider::MatchTarget(Animator&, const Vector3& position, const Quaternion& rotation,
                                 const Transform*, float normalizedTime,
                                 const qvMatchTargetWeightMask& mask, float startTime,
                                 float endTime) {
    // The start pose is taken on the first call of a phase and kept, so that each later frame
    // interpolates from the same point and not from the last result.
    if (!matchStarted_) {
        matchStartPosition_ = transform().position();
        matchStartRotation_ = transform().rotation();
        matchStarted_ = true;
    }
    float span = endTime - startTime;
    // Progress within the window: with start 0.2, end 0.7 and a time of 0.45, k is 0.5 and the
    // goal lies halfway to the target. Before the window k stays 0 and after it 1. An empty window
    // switches from 0 to 1 when the end time is reached.
    float k = span > 0 ? Mathf::Clamp01((normalizedTime - startTime) / span)
                       : (normalizedTime >= endTime ? 1.0f : 0.0f);
    Vector3 goal = matchStartPosition_ + (position - matchStartPosition_) * k;
    Vector3 p = transform().position();
    const Vector3& w = mask.positionXYZWeight;
    // Each axis has its own weight: 1 puts the character on the goal, while 0 leaves that axis as
    // it stands.
    p = {Mathf::Lerp(p.x, goal.x, w.x), Mathf::Lerp(p.y, goal.y, w.y),
         Mathf::Lerp(p.z, goal.z, w.z)};
    // The inner Slerp gives the goal rotation for this moment, and the outer one applies as much
    // of it as the mask allows.
    Quaternion q = Quat::Slerp(transform().rotation(),
                               Quat::Slerp(matchStartRotation_, rotation, k), mask.rotationWeight);
    transform().SetPositionAndRotation(p, q);
}

// Follows the seat's own path. The points are in the vehicle's local space, so the character stays
// on course while the vehicle moves or turns.
void qvVehicleRider::MatchTarget(bool enter, float normalizedTime) {
    VehicleEntrySeat* seat = Seat();
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (!seat || !assistant || !assistant->tr) return;
    const Transform& vehicle = *assistant->tr;
    // One path serves both directions, running from outside to the seat: a quarter of the way
    // through getting out, it is read at 0.75. The rotation curves are separate for each direction
    // and are therefore read with the plain time.
    float along = enter ? normalizedTime : 1 - normalizedTime;
    Vector3 p = vehicle.TransformPoint(seat->spline.GetPoint(along));
    const AnimationCurve& turn = enter ? seat->enterRotationCurve : seat->exitRotationCurve;
    Vector3 own = transform().eulerAngles();
    // The curve gives degrees relative to the vehicle: with the vehicle at 90 and a curve value of
    // 30 the character faces 120. Its pitch and roll are kept.
    float yaw = vehicle.eulerAngles().y + turn.Evaluate(normalizedTime);
    transform().SetPositionAndRotation(p, Quat::Euler(own.x, yaw, own.z));
}

// ---- seated

void qvVehicleRider::EnterActionState() {
    // Makes a second call harmless. Running the body twice would store the seated inventory camera
    // pose as the old one.
    if (ridingState_ == VehicleRidingState::Riding) return;
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (assistant) assistant->EnterActionState(this);
    // The parent is the seat since EnterEntry, so a zero local pose puts the character exactly on
    // it, whatever error the matching left.
    transform().SetLocalPosition(Vec3::zero);
    transform().SetLocalRotation(Quat::identity);
    if (HeadTrack* h = headTrack.get()) {
        h->freeBodyWeight = h->strafeBodyWeight = h->aimingBodyWeight = 0;
    }
    if (Camera* cam = inventoryCamera.get()) {
        int vehicle = Layers::NameToLayer("Vehicle");
        // The inventory camera has to draw the vehicle layer as well, now that the character sits
        // inside. NameToLayer gives a negative index for a layer that does not exist, which must
        // not be used as a shift.
        if (vehicle >= 0) cam->cullingMask |= 1u << vehicle;
        Transform& t = cam->transform();
        // The old pose has to be read before the seat's values are written over it.
        oldInventoryCameraPosition = t.localPosition();
        oldInventoryCameraEuler = t.localEulerAngles();
        if (VehicleEntrySeat* seat = Seat()) {
            t.SetLocalPosition(seat->inventoryCameraLocalPosition);
            t.SetLocalEulerAngles(seat->inventoryCameraLocalEuler);
        }
    }
    if (tpInput) tpInput->SetLockBasicInput(true);
    CapsuleCollider* c = capsule();
    // Sized before it is switched on, so that the standing capsule is not active inside the
    // vehicle even for a moment.
    SetCapsuleCollider(c, ridingCapsuleColliderHeight, ridingCapsuleColliderCenter);
    SetCapsuleEnable(c, true);
    SetAnimationSpeed(1);
    SetVehicleRiderState(VehicleRidingState::Riding);
    // A seat whose entry may drive gives the Driving mode, any other the Riding mode. The mode
    // holds for the whole ride, while the state changes with gears, reversing and collisions.
    bool drives = vehicleEntry && vehicleEntry->canDrive;
    SetVehicleRidingModeState(drives ? VehicleRidingMode::Driving : VehicleRidingMode::Riding);
    hasInterrupted = false;
    // Raised last, so listeners find the state, mode and capsule already set for the ride.
    OnStartAction.Invoke();
}

// Switches between Riding and RidingReverse only. During a gear change or a collision reaction the
// call has no effect, so the caller has to repeat it once the reaction is over.
void qvVehicleRider::ChangeRidingDirection(bool forward) {
    if (!vehicleEntry || !vehicleEntry->canDrive) return;
    if (!forward && ridingState_ == VehicleRidingState::Riding) {
        SetVehicleRiderState(VehicleRidingState::RidingReverse);
    } else if (forward && ridingState_ == VehicleRidingState::RidingReverse) {
        SetVehicleRiderState(VehicleRidingState::Riding);
    }
}

void qvVehicleRider::ChangeGear(bool gearUp) {
    if (!vehicleEntry || !vehicleEntry->canDrive || ridingState_ != VehicleRidingState::Riding)
        return;
    // Cleared so that LateUpdate waits for the new reaction to appear before it looks for its end.
    // RidingCollision does the same. Both start from Riding alone, so a reaction cannot be cut
    // short by another.
    matchStarted_ = false;
    SetVehicleRiderState(gearUp ? VehicleRidingState::GearUp : VehicleRidingState::GearDown);
}

void qvVehicleRider::RidingCollision() {
    if (!vehicleEntry || !vehicleEntry->canDrive || ridingState_ != VehicleRidingState::Riding)
        return;
    matchStarted_ = false;
    SetVehicleRiderState(VehicleRidingState::Collision);
}

// ---- getting out

bool qvVehicleRider::IsSeated() const {
    switch (ridingState_) {
        case VehicleRidingState::Riding:
        case VehicleRidingState::RidingReverse:
        case VehicleRidingState::GearUp:
        case VehicleRidingState::GearDown:
        case VehicleRidingState::Collision:
            return true;
        default:
            return false;
    }
}

void qvVehicleRider::ExitVehicle() {
    if (!IsSeated() || lockInput) return;
    // Stand-up size for a character without a controller; otherwise the controller's default size
    // is used, because the capsule itself is at riding size now.
    float radius = 0.3f, height = 1.8f;
    if (qvThirdPersonController* cc = character()) {
        radius = cc->colliderRadiusDefault;
        height = cc->colliderHeightDefault;
    }
    bool ok = ExitEntryCondition(radius, height);
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    // At or above this speed the rider is thrown out instead of climbing out, whether or not the
    // exit point is clear.
    if (useForceExitRagdoll && assistant && assistant->Speed() >= minForceExitVehicleSpeed) {
        Vector3 direction = Vec3::zero;
        if (vehicleEntry && vehicleEntry->exitCheckPoint) {
            Vector3 d = Vec3::ProjectOnPlane(
                vehicleEntry->exitCheckPoint->position() - transform().position(), Vec3::up);
            // With the exit point straight above or below, or none set, the direction stays zero
            // and the rider gets no sideways push.
            if (Vec3::Magnitude(d) > 0.00001f) direction = Vec3::Normalize(d);
        }
        forceExitDamage.sender = &assistant->gameObject();
        forceExitDamage.activeRagdoll = true;
        ExitByRagdoll(forceExitDamage, direction, exitRagdollForce);
        return;
    }
    if (ok) ExitEntry(true);
}

// Besides answering, this stores exitPosition and exitRotation for the exit animation. They are
// written only on success, so a refusal leaves the earlier values.
bool qvVehicleRider::ExitEntryCondition(float colliderRadius, float colliderHeight) {
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (!assistant || !assistant->ExitEntryCondition()) return false;
    if (!vehicleEntry || !vehicleEntry->exitCheckPoint) return false;
    Vector3 from = transform().position();
    Vector3 d = vehicleEntry->exitCheckPoint->position() - from;
    float length = Vec3::Magnitude(d);
    // Dividing by the full length and multiplying by it again just removes the height difference:
    // for d = (3, 4, 0) the length is 5, the direction (0.6, 0, 0) and the exit point 3 units
    // along x at the rider's own height. The direction is shorter than a unit vector whenever the
    // heights differ.
    Vector3 direction = length > 0.00001f ? Vector3(d.x, 0, d.z) / length : Vector3(0, 0, 0);
    Vector3 exitPoint = from + direction * length;
    // A capsule of the standing character at the exit point: anything it overlaps or meets
    // within a centimetre, other than the character and the car, is in the way. (A sphere cast
    // alone misses what it starts inside.)
    Vector3 bottom = exitPoint + Vec3::up * (colliderRadius + kExitClearance);
    // These are the centres of the end spheres. With radius 0.3 and height 1.8 they stand 0.35 and
    // 1.5 above the point, so the capsule reaches from 0.05 to 1.8. The maximum keeps the top from
    // dropping below the bottom on a very short character.
    Vector3 top = exitPoint + Vec3::up * std::max(colliderHeight - colliderRadius,
                                                  colliderRadius + kExitClearance);
    // The cast needs some direction even when the exit point is right at the rider. Over a
    // centimetre it makes little difference which one.
    Vector3 along = Vec3::Magnitude(direction) > 0 ? direction : Vector3(0, 0, 1);
    int n =
        Physics::CapsuleCastNonAlloc(bottom, top, colliderRadius, along, std::span(exitHits_),
                                     0.01f, exitObstacleLayerMask, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        const Collider* c = exitHits_[static_cast<size_t>(i)].collider;
        if (!c || FilterCollider(c) || assistant->FilterCollider(c)) continue;
        if (debugMode)
            Debug::LogWarning("[Tarn-VehicleRider]There is an obstacle on the Exit point");
        return false;
    }
    RaycastHit hit;
    // The ray goes down from standing height above the exit point, and the first surface it meets
    // decides. If that is the vehicle itself, for instance a sill or a step, the exit is refused.
    if (Physics::Raycast(exitPoint + Vec3::up * colliderHeight, Vec3::down, hit, Mathf::Infinity,
                         exitGroundLayerMask, QueryTriggerInteraction::Ignore) &&
        !assistant->FilterCollider(hit.collider)) {
        exitPosition = hit.point;
        exitRotation = LevelLook(vehicleEntry->exitCheckPoint->forward());
        return true;
    }
    if (debugMode) Debug::LogWarning("[Tarn-VehicleRider]There is no ground detected");
    return false;
}

void qvVehicleRider::Unparent() {
    transform().SetParent(nullptr, true);
    // The seat may have been tilted with the vehicle, on a slope for example. Only the heading is
    // kept, so the character stands upright.
    transform().SetRotation(LevelLook(transform().forward()));
}

void qvVehicleRider::ExitEntry(bool useAnimation) {
    if (!IsSeated()) return;
    // Detached before anything plays, so the vehicle no longer carries the character along.
    Unparent();
    SetCapsuleEnable(capsule(), false);
    if (isPlayer) OnStartRiderExit.Invoke();
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (!useAnimation) {
        // Without an animation there is no walk to the exit point: the character is put at the
        // vehicle's own position and the ride ends in the same call.
        if (assistant && assistant->tr) transform().SetPosition(assistant->tr->position());
        ExitActionState(false);
        return;
    }
    VehicleEntrySeat* seat = Seat();
    SetAnimationSpeed(IsMultiSeat() && seat && seat->duration > 0 ? 1 / seat->duration : 1);
    // isOnAction stays true here; LateUpdate needs it to run the exit phase, and ExitActionState
    // clears it when the clip is over.
    SetVehicleRiderState(VehicleRidingState::Exit);
    if (assistant) assistant->ExitEntry(vehicleEntry, this, 0);
    if (qvThirdPersonInput* in = tpInput.get()) {
        in->SetLockBasicInput(true);
        in->lockMoveInput = true;
    }
    if (qvThirdPersonController* cc = character()) {
        cc->lockMovement = true;
        cc->lockRotation = true;
    }
    if (tpInput && tpInput->tpCamera && assistant)
        tpInput->tpCamera->ChangeState(assistant->boardingCameraState, true);
    PlayAction(false);
}

// ---- standing outside

void qvVehicleRider::LeaveSeatedMode() {
    SetAnimationSpeed(1);
    qvThirdPersonController* cc = character();
    qvThirdPersonInput* in = tpInput.get();
    if (!cc || !in) return;
    in->SetLockAllInput(false);
    SetSeatedControls(*cc, *in, false);
    if (Rigidbody* rb = cc->_rigidbody.get()) {
        rb->useGravity = true;
        rb->isKinematic = false;
    }
}

void qvVehicleRider::RestoreSettings() {
    if (HeadTrack* h = headTrack.get()) {
        h->freeBodyWeight = oldHeadTrackFreeBodyWeight;
        h->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
        h->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
    }
    if (Camera* cam = inventoryCamera.get()) {
        cam->cullingMask = oldCullingMask;
        cam->transform().SetLocalPosition(oldInventoryCameraPosition);
        cam->transform().SetLocalEulerAngles(oldInventoryCameraEuler);
    }
    if (qvThirdPersonController* cc = character()) {
        CapsuleCollider* c = cc->_capsuleCollider.get();
        // Size and centre go back before the capsule is enabled, the reverse of what boarding did.
        SetCapsuleCollider(c, cc->colliderHeightDefault, cc->colliderCenterDefault);
        SetCapsuleEnable(c, true);
    }
    if (tpInput && tpInput->tpCamera) {
        ThirdPersonCamera& camera = *tpInput->tpCamera;
        camera.ResetState();
        // It kept the view from before the ride, which faced the car: behind the character as
        // it stands up, the first push forward walks away from the door.
        camera.SetOrbit(transform().eulerAngles().y, camera.pitch());
        tpInput->SetLockCameraInput(false);
    }
}

// Resets the entry and the index but not vehicleAssistant, which ExitActionState and Interrupt
// drop themselves. The timer has to be cleared while the entry pointer is still there.
void qvVehicleRider::ClearEntry() {
    if (vehicleEntry) vehicleEntry->doorTimer = 0;
    vehicleEntry = nullptr;
    seatIndex = -1;
}

void qvVehicleRider::ExitActionState(bool /*byRagdoll*/) {
    // Ends a ride once: a second call finds the flag false and does not raise OnFinishAction
    // again.
    if (!isOnAction) return;
    isOnAction = false;
    if (qvVehicleAssistant* assistant = vehicleAssistant.get()) {
        assistant->SetVehicleCameraController(this, false);
        // The vehicle is told while vehicleEntry still names the seat being left, so ClearEntry
        // has to come later.
        assistant->ExitActionState(vehicleEntry, this);
    }
    vehicleAssistant.reset();
    LeaveSeatedMode();
    RestoreSettings();
    SetVehicleRiderState(VehicleRidingState::None);
    SetVehicleRidingModeState(VehicleRidingMode::None);
    ClearEntry();
    OnFinishAction.Invoke();
}

// ---- forced exits

void qvVehicleRider::ExitByRagdoll(const Damage& damage, const Vector3& direction, float force) {
    // Interrupt has to come first. It makes the body dynamic again and may give it the vehicle's
    // speed, which the throw velocity then replaces.
    Interrupt();
    SetRigidbodyVelocity(direction * force);
    if (qvThirdPersonController* cc = character()) cc->TakeDamage(damage);
}

// Level distance to the nearest driver's door with a free seat, or kNoDoor when there is none or
// the character is not on foot. Each call goes through the vehicles in the scene and their
// entries.
float qvVehicleRider::NearestDriverDoor() const {
    if (ridingState_ != VehicleRidingState::None) return kNoDoor;
    const Vector3 at = transform().position();
    float best = kNoDoor;
    for (qvVehicleAssistant* a : scene().FindObjectsOfType<qvVehicleAssistant>()) {
        if (!a->IsAvailable()) continue;
        for (auto& entry : a->entryList) {
            if (!entry || !entry->canDrive || !entry->doorModel) continue;
            VehicleEntrySeat* seat = nullptr;
            int index = -1;
            if (!VehicleEntryExtension::TryGetEmptyEntrySeat(*entry, seat, index, true)) continue;
            // Where a boarding player stands, when the door marks it.
            Vector3 door = entry->exitCheckPoint ? entry->exitCheckPoint->position()
                                                 : entry->doorModel->position();
            // Height is ignored: from the origin, a door at (3, 1, 4) is 5 units away.
            door.y = at.y;
            best = std::min(best, Vec3::Magnitude(door - at));
        }
    }
    return best;
}

int qvVehicleRider::BoardedVehicleType() const {
    return vehicleAssistant ? static_cast<int>(vehicleAssistant->vehicleType) : 0;
}

// Ends a ride at once from whatever phase it is in, with no exit check and no animation. It raises
// OnInterruptedAction, not OnFinishAction.
void qvVehicleRider::Interrupt() {
    // Cleared before the vehicle is told, so an ExitActionState call made in response returns
    // immediately and the clean-up is not done twice.
    isOnAction = false;
    qvVehicleAssistant* assistant = vehicleAssistant.get();
    if (applyVehicleSpeedOnExit && assistant && assistant->rb) {
        SetRigidbodyVelocity(assistant->rb->velocity());
    }
    // Done while the entry and index still name the seat; after ClearEntry it could no longer be
    // found.
    if (VehicleEntrySeat* seat = Seat()) seat->isPlayingAnimation = false;
    if (assistant) assistant->Interrupt(this);
    vehicleAssistant.reset();
    Unparent();
    LeaveSeatedMode();
    RestoreSettings();
    SetVehicleRiderState(VehicleRidingState::None);
    SetVehicleRidingModeState(VehicleRidingMode::None);
    ClearEntry();
    // Set before the event so listeners can read it. It stays true until the next ride begins in
    // EnterActionState.
    hasInterrupted = true;
    OnInterruptedAction.Invoke();
}

// ---- inverse kinematics

void qvVehicleRider::OnAnimatorIK(int /*layerIndex*/) {
    if (!IsAvailable() || !isOnAction || !vehicleAssistant) return;
    Animator* a = animator();
    if (!a) return;
    OnIKHands(*a);
    OnIKFeet(*a);
}

void qvVehicleRider::OnIKHands(Animator& a) {
    VehicleEntrySeat* seat = Seat();
    if (!seat) return;
    // The hands get targets only once the seat is marked Occupied; while boarding or leaving they
    // are given none, so they are not pulled to the wheel from outside.
    bool occupied = seat->seatState == VehicleSeatState::Occupied;
    bool drives = vehicleEntry && vehicleEntry->canDrive;
    if (!seat->ikLeftHand || !occupied) {
        RidingIK::Reach(a, AvatarIKGoal::LeftHand, nullptr);
    } else if (drives) {
        RidingIK::Reach(a, AvatarIKGoal::LeftHand, seat->ikLeftHand.get());
    }
    // The right hand goes without a target during a gear change, which leaves it to the shifting
    // animation. With a weapon in hand no new target is set for it either.
    bool shifting =
        ridingState_ == VehicleRidingState::GearUp || ridingState_ == VehicleRidingState::GearDown;
    if (!seat->ikRightHand || !occupied || shifting) {
        RidingIK::Reach(a, AvatarIKGoal::RightHand, nullptr);
    } else if (!HasWeapon()) {
        RidingIK::Reach(a, AvatarIKGoal::RightHand, seat->ikRightHand.get());
    }
}

void qvVehicleRider::OnIKFeet(Animator& a) {
    VehicleEntrySeat* seat = Seat();
    if (!seat) return;
    bool occupied = seat->seatState == VehicleSeatState::Occupied;
    // Unlike the hands, the feet depend on neither driving nor weapons, only on the seat being
    // occupied.
    RidingIK::Reach(a, AvatarIKGoal::LeftFoot, occupied ? seat->ikLeftFoot.get() : nullptr);
    RidingIK::Reach(a, AvatarIKGoal::RightFoot, occupied ? seat->ikRightFoot.get() : nullptr);
}

// ---- cameras and small operations

void qvVehicleRider::SetHeadTrackCamera(Camera* camera) {
    HeadTrack* h = headTrack.get();
    if (!h || !camera) return;
    // The head track follows a follow camera; any other view leaves the head looking ahead.
    h->camera = camera->GetComponent<ThirdPersonCamera>();
}

void qvVehicleRider::ResetHeadTrackCamera() {
    HeadTrack* h = headTrack.get();
    if (!h) return;
    // Falls back to the camera found in StartRoutine, or to none if the character had no camera
    // then.
    Camera* cam = characterCamera.get();
    h->camera = cam ? cam->GetComponent<ThirdPersonCamera>() : nullptr;
}

void qvVehicleRider::SetCharacterCamera(Camera* camera) {
    if (!camera || !tpInput) return;
    // The character's input keeps its follow camera; while seated it only stops turning it.
    tpInput->SetLockCameraInput(camera != characterCamera.get());
}

void qvVehicleRider::ResetCharacterCamera() {
    if (tpInput) tpInput->SetLockCameraInput(false);
}

void qvVehicleRider::SetCapsuleEnable(CapsuleCollider* c, bool enable) {
    if (c) c->SetEnabled(enable);
}

void qvVehicleRider::SetCapsuleCollider(CapsuleCollider* c, float height, const Vector3& center) {
    if (!c) return;
    c->SetHeight(height);
    c->SetCenter(center);
}

void qvVehicleRider::SetRigidbodyVelocity(const Vector3& velocity) {
    qvThirdPersonController* cc = character();
    if (Rigidbody* rb = cc ? cc->_rigidbody.get() : nullptr) rb->SetVelocity(velocity);
}

bool qvVehicleRider::IsRagdolled() const {
    return ragdoll && ragdoll->isActive();
}

void qvVehicleRider::LockAllInput(bool lock) {
    if (tpInput) tpInput->SetLockAllInput(lock);
}

GameObject* qvVehicleRider::ThirdPersonCameraObject() const {
    return tpInput && tpInput->tpCamera ? &tpInput->tpCamera->gameObject() : nullptr;
}

void qvVehicleRider::InitThirdPersonCamera() {
    // The follow camera picks up behind the character when it comes back.
    if (tpInput && tpInput->tpCamera) tpInput->tpCamera->ResetState();
}

// Lists the settings that can be set by name. Mask() applies to the field registered just before
// it, so each pair has to stay together in the chain.
void qvVehicleRider::AddFields(ComponentTypeBuilder<qvVehicleRider> b) {
    using V = qvVehicleRider;
    b.Field("enterInput.keyboard", &V::enterInput, &GenericInput::keyboard)
        .Field("enterInput.joystick", &V::enterInput, &GenericInput::joystick)
        .Field("exitInput.keyboard", &V::exitInput, &GenericInput::keyboard)
        .Field("exitInput.joystick", &V::exitInput, &GenericInput::joystick)
        .Field("exitGroundLayerMask", &V::exitGroundLayerMask)
        .Mask()
        .Field("exitObstacleLayerMask", &V::exitObstacleLayerMask)
        .Mask()
        .Property<bool>(
            "doorCheckCaster.useCast", [](const V& v) { return v.doorCheckCaster.useCast; },
            [](V& v, bool on) { v.doorCheckCaster.useCast = on; })
        .Field("debugMode", &V::debugMode);
}

void qvVehicleRider::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<qvVehicleRider>("qvVehicleRider").As<qvVehicleRider>());
}

}  // namespace sawari
