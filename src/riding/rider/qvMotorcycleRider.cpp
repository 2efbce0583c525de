/*
 * Takes a character from standing near a motorcycle to riding it and back again. A successful
 * search stores the machine and an entry index, then the mount parents the character to the seat
 * and locks it while LateUpdate follows the animation. When that reaches its end time, the finish
 * step seats the rider or gives control back. riderState decides which step may run, while
 * isOnAction marks the seated part, whose saved camera and head values must be restored once. A
 * forced exit runs both halves of the dismount at once, without waiting for an animation.
 */
#include "riding/rider/qvMotorcycleRider.h"

#include <algorithm>
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Inventory.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/common/qvVehicleRiderLink.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

qvMotorcycleRider::qvMotorcycleRider() : riderStateHash(Animator::StringToHash("RiderState")) {}

// Null until StartRoutine has found the input component, and null for good without one, so callers
// test the result before use.
qvThirdPersonController* qvMotorcycleRider::character() const {
    qvThirdPersonInput* in = tpInput.get();
    return in ? in->cc() : nullptr;
}

// The entry is looked up by index on each call instead of being held as a pointer. An index of -1,
// or one past the end of the list, gives null.
EntryPoint* qvMotorcycleRider::entryPoint() const {
    qvVehicleGetOnOff* v = vehicleGetOnOff.get();
    if (!v || entryPointIndex < 0 || entryPointIndex >= static_cast<int>(v->entryPoints.size()))
        return nullptr;
    return &v->entryPoints[static_cast<size_t>(entryPointIndex)];
}

// The state is stored even when there is no animator or it lacks the parameter, so the riding
// logic does not depend on the animator. Setting the present value again leaves the animator
// untouched.
void qvMotorcycleRider::SetRiderState(int value) {
    if (riderState == value) return;
    riderState = value;
    qvThirdPersonController* cc = character();
    if (Animator* a = cc ? cc->animator.get() : nullptr; a && a->HasParameter(riderStateHash))
        a->SetInteger(riderStateHash, value);
}

void qvMotorcycleRider::ReleaseLimbGoals() {
    // The IK pass sets goals only while riding: whatever it set last would hold the limbs
    // where the grips and pegs were.
    qvThirdPersonController* cc = character();
    if (Animator* a = cc ? cc->animator.get() : nullptr) RidingIK::ReleaseAll(*a);
}

void qvMotorcycleRider::Awake() {
    // No "Vehicle" layer in the scene: nothing can be found to get on.
    int vehicle = Layers::NameToLayer("Vehicle");
    // Layer 8 gives the mask 256. A negative layer must not reach the shift, which would be
    // undefined, and a mask of 0 matches no layer.
    targetLayerMask = vehicle >= 0 ? 1 << vehicle : 0;
    vehicleColliders.fill(nullptr);
    // The threshold is compared with a squared distance, so the fallback of 3 means about 1.7 m.
    if (maxEnterDistance.min <= 0) maxEnterDistance.min = 3;
}

void qvMotorcycleRider::Start() {
    // A second Start keeps the running routine instead of launching another.
    if (!startRoutine) startRoutine = StartCoroutine(StartRoutine());
}

Routine qvMotorcycleRider::StartRoutine() {
    // Until this wait is over the input reference is unset, so character() gives null and the
    // rider cannot mount.
    co_await WaitForEndOfFrame{};
    tpInput = GetComponent<qvThirdPersonInput>();
    qvThirdPersonController* cc = character();
    if (!tpInput || !cc) {
        startFinished = true;
        co_return;  // no character: never available
    }
    // Removing the listener before adding it keeps a single subscription if this routine runs
    // again; two would handle each hit twice.
    cc->onReceiveDamage.RemoveListener(this, &qvMotorcycleRider::onReceiveDamage);
    cc->onReceiveDamage.AddListener(this, &qvMotorcycleRider::onReceiveDamage);
    ragdoll = GetComponent<Ragdoll>();
    headTrack = GetComponent<HeadTrack>();
    if (Inventory* inventory = GetComponentInChildren<Inventory>(true)) {
        if (Transform* parent = inventory->transform().parent()) {
            if (Camera* cam = parent->gameObject().GetComponentInChildren<Camera>()) {
                inventoryCamera = cam;
                // The layer is added to the camera's own mask, so what it already draws stays
                // visible. With no vehicle layer the mask is 0 and nothing changes.
                cam->cullingMask |= static_cast<uint32_t>(targetLayerMask);
            }
        }
    }
    SetRiderState(MotorcycleRiderState::OnFoot);
    // Comes last because EnterEntryCondition refuses a mount until this is set, by which time the
    // character and its helpers have been looked up.
    SetIsAvailable(true);
    startFinished = true;
}

// Turns the animator's condition into a start and a stop. OnStartAnimation is raised only on the
// change from not playing to playing, and leaving the two action states clears the flag so that
// the next action can raise it again.
bool qvMotorcycleRider::IsPlayingAnimation() {
    if (riderState != MotorcycleRiderState::GettingOn &&
        riderState != MotorcycleRiderState::GettingOff) {
        _isPlayingAnimation = false;
        return false;
    }
    bool inAction = InActionAnimation();
    if (_isPlayingAnimation && !inAction) {
        _isPlayingAnimation = false;
    } else if (!_isPlayingAnimation && inAction) {
        // Set before the event, so a listener that asks again does not raise it a second time.
        _isPlayingAnimation = true;
        OnStartAnimation.Invoke();
    }
    return _isPlayingAnimation;
}

// Moves the action along only while its animation plays. InActionAnimation answers false in this
// class, so an override has to report the animation before a mount or dismount can finish here.
void qvMotorcycleRider::LateUpdate() {
    if (!IsPlayingAnimation()) return;
    qvThirdPersonController* cc = character();
    EntryPoint* entry = entryPoint();
    if (!cc || !entry) return;
    float t = cc->baseLayerInfo().normalizedTime;
    // Position and rotation are brought up to this frame's time before the finish test, since
    // finishing changes the state and may snap the rider to the seat.
    EvaluateToTargetPosition(t);
    EvaluateToTargetRotation(t);
    if (t >= entry->endExitTimeAnimation) FinishEnterExitAction();
}

void qvMotorcycleRider::InputHandle() {
    if (!lockInput) MoveInput();
}

void qvMotorcycleRider::UpdateAnimator(float dt) {
    qvThirdPersonController* cc = character();
    Animator* a = cc ? cc->animator.get() : nullptr;
    if (!a || !a->isActiveAndEnabled() || !vcInput) return;
    // The share of the remaining gap closed this frame. At 3 per second and a 0.02 s frame it is
    // 0.06, so a full stick moves the value from 0 to 0.06 and then to about 0.116. The clamp
    // stops a long frame from overshooting: 0.5 s would otherwise give 1.5.
    float k = Mathf::Clamp01(moveInputSmoothDamp * dt);
    inputSmooth += (input - inputSmooth) * k;
    // Settles at exactly zero once let go; a small steady stick still builds up (snapping
    // while it is held would swallow every step of a stick below about 0.17).
    auto settle = [](float& smooth, float raw) {
        if (raw > -0.01f && raw < 0.01f && smooth > -0.01f && smooth < 0.01f) smooth = 0;
    };
    settle(inputSmooth.x, input.x);
    settle(inputSmooth.z, input.z);
    a->SetFloat("InputVertical", inputSmooth.z);
    a->SetFloat("InputHorizontal", inputSmooth.x);
}

qvVehicleRiderLink* qvMotorcycleRider::carRider() const {
    auto* car = GetComponent<qvVehicleRiderLink>();
    return car && car->IsAvailable() ? car : nullptr;
}

// An available car rider that is in action blocks the mount unless allowFromVehicleRider is set;
// without one, being available is enough.
bool qvMotorcycleRider::EnterEntryCondition() const {
    if (!IsAvailable()) return false;
    qvVehicleRiderLink* car = carRider();
    if (car && car->IsOnAction()) return allowFromVehicleRider;
    return true;
}

void qvMotorcycleRider::CheckChainedAction() {
    qvVehicleRiderLink* car = carRider();
    if (car && car->IsOnAction() && allowFromVehicleRider) car->Interrupt();
}

void qvMotorcycleRider::EnterInput() {
    if (!enterInput.useInput || !enterInput.GetButtonDown()) return;
    // The key boards the car too: at a driver's door nearer than the machine, the car has it.
    if (qvVehicleRiderLink* car = carRider();
        car && car->NearestDriverDoor() < NearestEntryPoint()) {
        return;
    }
    TryGetOn();
}

// Measures to the entry points rather than to the colliders, and drops the height: a point 3 m
// away and 4 m up counts as 3 m. It fills the same collider buffer as FindEntryPoint, so the
// contents hold good only within one call.
float qvMotorcycleRider::NearestEntryPoint() {
    const Vector3 at = transform().position();
    int n =
        Physics::OverlapSphereNonAlloc(at, maxEnterDistance.max, vehicleColliders, targetLayerMask);
    float best = qvVehicleRiderLink::kNoDoor;
    for (int i = 0; i < n && i < static_cast<int>(vehicleColliders.size()); ++i) {
        Collider* c = vehicleColliders[static_cast<size_t>(i)];
        if (!c) continue;
        Rigidbody* body = c->attachedRigidbody();
        // Several colliders of one machine lead to the same owner, which only repeats the same
        // minimum.
        GameObject& owner = body ? body->gameObject() : c->gameObject();
        auto* getOnOff = owner.GetComponent<qvVehicleGetOnOff>();
        if (!getOnOff) continue;
        for (const EntryPoint& e : getOnOff->entryPoints) {
            if (e.hasTaken || !e.point) continue;
            Vector3 d = e.point->position() - at;
            d.y = 0;
            best = std::min(best, Vec3::Magnitude(d));
        }
    }
    return best;
}

// The state comparison relies on getting on, riding and getting off being numbered from GettingOn
// upward. The on-screen button arrives here directly, so these checks cannot be left to
// EnterInput.
bool qvMotorcycleRider::TryGetOn() {
    if (riderState >= MotorcycleRiderState::GettingOn) return false;
    if (qvVehicleRiderLink* car = carRider()) {
        VehicleRidingState s = car->VehicleRiderState();
        // A car rider halfway through its own door sequence still controls the character, so the
        // mount has to wait.
        if (s == VehicleRidingState::Enter || s == VehicleRidingState::Exit) return false;
    }
    EntryPoint* entry = FindEntryPoint();
    if (!entry || !EnterEntryCondition()) return false;
    // The car must let go before EnterEntry gives the character a new parent and new locks.
    CheckChainedAction();
    EnterEntry(*entry);
    return true;
}

void qvMotorcycleRider::ExitInput() {
    if (riderState != MotorcycleRiderState::Riding) return;
    // The exit check comes last so that its physics queries run only on the frame the button is
    // pressed.
    if (!exitInput.useInput || !exitInput.GetButtonDown() || !CheckExitPoint()) return;
    if (EntryPoint* entry = entryPoint()) entry->entryState = EntryState::GetOff;
    ExitEntry(false);
}

// Besides returning the entry, this records the machine and index that EnterEntry and entryPoint()
// read later. The refusals all come before those writes, so a failed search leaves the earlier
// choice in place.
EntryPoint* qvMotorcycleRider::FindEntryPoint() {
    Vector3 at = transform().position();
    int n =
        Physics::OverlapSphereNonAlloc(at, maxEnterDistance.max, vehicleColliders, targetLayerMask);
    if (n <= 0) return nullptr;
    Collider* first = vehicleColliders[0];
    // A collider on a part of the machine stands for the machine whose body carries it.
    Rigidbody* body = first->attachedRigidbody();
    GameObject& owner = body ? body->gameObject() : first->gameObject();
    auto* vc = owner.GetComponent<qvMotorcycleBase>();
    if (vc && !vc->IsAvailableGetOn(this)) return nullptr;
    auto* getOnOff = owner.GetComponent<qvVehicleGetOnOff>();
    if (!getOnOff || getOnOff->entryPoints.empty()) return nullptr;
    // Distances here are squared, so 999 reaches about 31.6 m. The strict comparison below keeps
    // the earlier entry when two are equally near.
    float best = 999;
    int pick = -1;
    for (size_t i = 0; i < getOnOff->entryPoints.size(); ++i) {
        const EntryPoint& e = getOnOff->entryPoints[i];
        if (e.hasTaken || !e.point) continue;
        float d = Vec3::SqrMagnitude(e.point->position() - at);
        if (d < best) {
            best = d;
            pick = static_cast<int>(i);
        }
    }
    if (pick < 0 || !vc || vc->isOverturned || vc->isDead()) return nullptr;
    vehicleGetOnOff = getOnOff;
    entryPointIndex = pick;
    EntryPoint& e = getOnOff->entryPoints[static_cast<size_t>(pick)];
    e.entryState = EntryState::GetOn;
    // Squared distance against a squared threshold: with a threshold of 4, an entry 2 m away still
    // counts as near.
    e.isNearGetOn = best <= maxEnterDistance.min;
    enterDistanceProportion =
        best == 0 ? 0 : Mathf::Clamp01((maxEnterDistance.max - best) / (0 - best));
    return &e;
}

// Shared by mounting and dismounting; ExitActionState is what lifts these locks. Without an input
// or a character nothing is changed.
void qvMotorcycleRider::LockCharacterForAction() {
    qvThirdPersonController* cc = character();
    qvThirdPersonInput* in = tpInput.get();
    if (!cc || !in) return;
    in->SetLockAllInput(true);
    in->lockMoveInput = true;
    cc->lockMovement = true;
    cc->lockRotation = true;
    // Held at true with the ground check off, so the character does not start falling while the
    // animation carries it through the air.
    cc->isGrounded = true;
    cc->disableCheckGround = true;
    cc->disableAnimations = true;
    cc->ResetInputAnimatorParameters();
    cc->verticalVelocity = 0;
    cc->lockSpeed = true;
    // A kinematic body without gravity follows the seat and the animation instead of being pushed
    // around by physics.
    if (Rigidbody* rb = cc->_rigidbody.get()) {
        rb->SetVelocity(Vec3::zero);
        rb->useGravity = false;
        rb->isKinematic = true;
    }
}

void qvMotorcycleRider::EnterEntry(EntryPoint& entry) {
    // The world pose is kept, so the character does not jump to the seat: the animation brings it
    // there, and EnterActionState removes what offset is left.
    transform().SetParent(entry.seat.get(), true);
    vcInput = vehicleGetOnOff ? vehicleGetOnOff->GetComponent<qvMotorcycleInput>() : nullptr;
    if (vcInput && vcInput->vc) vcInput->vc->GetOn();
    if (qvThirdPersonController* cc = character()) {
        cc->isCrouching = false;
        cc->isJumping = false;
        cc->isSprinting = false;
        cc->isStrafing = false;
    }
    LockCharacterForAction();
    ReleaseLimbGoals();
    // The state changes only after the parent and locks are in place, because from here on
    // LateUpdate may start moving the character.
    SetRiderState(MotorcycleRiderState::GettingOn);
}

void qvMotorcycleRider::ExitEntry(bool byRagdoll) {
    (void)byRagdoll;
    // Stops a second exit from telling the machine again that its rider got off.
    if (riderState == MotorcycleRiderState::OnFoot ||
        riderState == MotorcycleRiderState::GettingOff)
        return;
    if (vcInput && vcInput->vc) vcInput->vc->GetOff();
    transform().SetParent(nullptr, true);
    Vector3 up = Vec3::up;
    // Flattens the facing so that a leaning or pitched machine does not leave the rider tilted. A
    // forward of (0, 0.6, 0.8) becomes (0, 0, 0.8). One pointing straight up flattens to zero,
    // gives no heading, and leaves the rotation as it was.
    Vector3 forward = transform().forward();
    if (Vec3::SqrMagnitude(up) >= std::numeric_limits<float>::denorm_min())
        forward = Vec3::ProjectOnPlane(forward, up);
    if (Vec3::Normalize(forward) != Vec3::zero)
        transform().SetRotation(Quat::LookRotation(forward, Vec3::up));
    if (EntryPoint* entry = entryPoint(); entry && entry->point)
        exitWorldPoint = entry->point->position();
    LockCharacterForAction();
    ReleaseLimbGoals();
    // A ragdoll has no dismount animation, so the state skips GettingOff and LateUpdate will not
    // finish the exit. The caller must follow with ExitActionState, as ExitByForce does.
    SetRiderState(byRagdoll ? MotorcycleRiderState::OnFoot : MotorcycleRiderState::GettingOff);
}

void qvMotorcycleRider::FinishEnterExitAction() {
    EntryPoint* entry = entryPoint();
    if (riderState == MotorcycleRiderState::GettingOn) {
        SetRiderState(MotorcycleRiderState::Riding);
        if (entry) entry->entryState = EntryState::Occupied;
        // Listeners see the Riding state before EnterActionState has snapped the character to the
        // seat and swapped its capsule.
        OnFinishAnimation.Invoke();
        OnFinishGetOn.Invoke();
        EnterActionState();
    }
    if (riderState == MotorcycleRiderState::GettingOff) {
        SetRiderState(MotorcycleRiderState::OnFoot);
        if (entry) entry->entryState = EntryState::None;
        if (tpInput && tpInput->tpCamera) tpInput->tpCamera->ResetState();
        // Listeners run before ExitActionState, so the machine and entry point can still be read
        // and the character is still locked.
        OnFinishAnimation.Invoke();
        OnFinishGetOff.Invoke();
        ExitActionState(false);
    }
}

void qvMotorcycleRider::EnterActionState() {
    // Must be set before SetRiderCapsuleCollider below, which chooses the capsule by this flag.
    isOnAction = true;
    SetRiderState(MotorcycleRiderState::Riding);
    EntryPoint* entry = entryPoint();
    if (entry) entry->hasTaken = true;
    // Relative to the seat, which EnterEntry made the parent, so this clears whatever error the
    // animation left.
    transform().SetLocalPosition(Vec3::zero);
    transform().SetLocalRotation(Quat::identity);
    if (qvThirdPersonInput* in = tpInput.get()) {
        // The full lock of the mount gives way to the basic lock for the length of the ride.
        in->SetLockAllInput(false);
        in->SetLockBasicInput(true);
    }
    SetRiderCapsuleCollider();
    if (HeadTrack* h = headTrack.get()) {
        // Kept for ExitActionState. Running this twice without an exit between would save the
        // zeros and lose the real weights.
        oldHeadTrackStrafeBodyWeight = h->strafeBodyWeight;
        oldHeadTrackAimingBodyWeight = h->aimingBodyWeight;
        oldHeadTrackFreeBodyWeight = h->freeBodyWeight;
        h->strafeBodyWeight = h->aimingBodyWeight = h->freeBodyWeight = 0;
    }
    if (Camera* cam = inventoryCamera.get()) {
        Transform& t = cam->transform();
        oldInventoryCameraY = t.localPosition().y;  // given back as a local height
        // Without a machine the camera keeps its present height; x and z are kept either way.
        float y =
            vcInput && vcInput->vc ? vcInput->vc->inventoryCameraPosition : t.localPosition().y;
        t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z});
    }
    if (entry && !entry->cameraState.empty() && tpInput && tpInput->tpCamera)
        tpInput->tpCamera->ChangeState(entry->cameraState, true);
}

void qvMotorcycleRider::ExitActionState(bool byRagdoll) {
    // Lets the restore run once per ride, so a repeated call cannot put stale camera and head
    // values back.
    if (!isOnAction) return;
    isOnAction = false;
    SetRiderState(MotorcycleRiderState::OnFoot);
    // Has to happen while the index is still valid, as it is cleared further down.
    if (EntryPoint* entry = entryPoint()) entry->hasTaken = false;
    qvThirdPersonController* cc = character();
    if (qvThirdPersonInput* in = tpInput.get()) {
        in->SetLockAllInput(false);
        in->lockMoveInput = false;
    }
    if (cc) {
        cc->lockMovement = false;
        cc->lockRotation = false;
        cc->isGrounded = true;
        cc->disableCheckGround = false;
        cc->disableAnimations = false;
        cc->ResetInputAnimatorParameters();
        cc->lockSpeed = false;
        cc->verticalVelocity = 0;
        if (Rigidbody* rb = cc->_rigidbody.get()) {
            rb->useGravity = true;
            // The body is handed back to physics before it gets a velocity, since a kinematic body
            // is not moved by one.
            rb->isKinematic = false;
            Rigidbody* bike = vcInput && vcInput->vc ? vcInput->vc->rb.get() : nullptr;
            // With applyVehicleSpeedOnExit, leaving a machine at 12 m/s leaves the character
            // moving at 12 m/s; otherwise it starts at rest. This reads the machine through
            // vcInput, so it must come before that is cleared.
            rb->SetVelocity(applyVehicleSpeedOnExit && bike ? bike->velocity() : Vec3::zero);
        }
    }
    SetRiderCapsuleCollider();
    ReleaseLimbGoals();
    if (HeadTrack* h = headTrack.get()) {
        h->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
        h->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
        h->freeBodyWeight = oldHeadTrackFreeBodyWeight;
    }
    if (Camera* cam = inventoryCamera.get()) {
        Transform& t = cam->transform();
        t.SetLocalPosition({t.localPosition().x, oldInventoryCameraY, t.localPosition().z});
    }
    if (tpInput && tpInput->tpCamera) tpInput->tpCamera->ResetState();
    if (!byRagdoll) {
        vcInput = nullptr;
        entryPointIndex = -1;
    }
    // Last, so the ragdoll takes over a body that is already unlocked, back in its walking capsule
    // and carrying its exit velocity.
    if (Ragdoll* r = ragdoll.get(); r && byRagdoll) r->ActivateRagdoll();
}

// Missing data counts as no exit, which keeps the rider seated. The upward sphere, as wide as the
// character's capsule, looks for anything in the way over the standing height.
bool qvMotorcycleRider::CheckExitPoint() const {
    EntryPoint* entry = entryPoint();
    qvThirdPersonController* cc = character();
    if (!entry || !entry->point || !cc || !cc->_capsuleCollider) return false;
    Vector3 from = entry->point->position();
    float radius = cc->_capsuleCollider->radius();
    RaycastHit hit;
    if (Physics::SphereCast(from, radius, Vec3::up, hit, cc->colliderHeightDefault,
                            exitObstacleLayerMask, QueryTriggerInteraction::Ignore))
        return false;
    // Nothing to stand on (a ditch, a ledge): the rider stays on.
    return Physics::Raycast(from + Vec3::up * 0.5f, Vec3::down, 1.5f, exitObstacleLayerMask,
                            QueryTriggerInteraction::Ignore);
}

// Goes by isOnAction and not riderState, so callers must update that flag first.
void qvMotorcycleRider::SetRiderCapsuleCollider() {
    qvThirdPersonController* cc = character();
    CapsuleCollider* c = cc ? cc->_capsuleCollider.get() : nullptr;
    if (!c) return;
    if (isOnAction) {
        c->SetCenter(riderCenter);
        c->SetHeight(riderHeight);
    } else {
        c->SetCenter(cc->colliderCenterDefault);
        c->SetHeight(cc->colliderHeightDefault);
    }
}

// Only damage that asks for a ragdoll throws the rider off, and only once seated; hits while
// getting on or off are passed over here.
void qvMotorcycleRider::onReceiveDamage(const Damage& damage) {
    if (riderState == MotorcycleRiderState::Riding && damage.activeRagdoll) ExitByForce(true);
}

// The order matters. ExitActionState sets the state to OnFoot, at which ExitEntry returns at once,
// so the reverse would leave the character parented to the seat and the machine never told.
void qvMotorcycleRider::ExitByForce(bool ragdolled) {
    ExitEntry(ragdolled);
    ExitActionState(ragdolled);
}

// Each Range call belongs to the field named just before it. The builder is taken by value, so
// subclasses can pass their own and share these fields.
void qvMotorcycleRider::AddFields(ComponentTypeBuilder<qvMotorcycleRider> b) {
    using M = qvMotorcycleRider;
    b.Field("enterInput.keyboard", &M::enterInput, &GenericInput::keyboard)
        .Field("enterInput.joystick", &M::enterInput, &GenericInput::joystick)
        .Field("exitInput.keyboard", &M::exitInput, &GenericInput::keyboard)
        .Field("exitInput.joystick", &M::exitInput, &GenericInput::joystick)
        .Field("riderCenter", &M::riderCenter, "m")
        .Range(-5, 5)
        .Field("riderHeight", &M::riderHeight, "m")
        .Range(0.1, 5);
}

}  // namespace sawari
