/*
 * Runs a rider's frame and physics-step work and carries it on and off the machine. Update polls
 * the enter and exit input; EnterEntry and ExitEntry then either start a clip or place the rider
 * and finish at once. While a clip plays, the two EvaluateToTarget methods blend the animator's
 * root toward the seat or the exit place. EnterActionState and ExitActionState hand the machine
 * over and take it back. EnterEntry must run before them, since it sets vcBikeInput, through which
 * both reach the machine.
 */
#include "riding/rider/qvMotorcycleRiderBasic.h"

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/common/RidingIK.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"

namespace sawari {

Routine qvMotorcycleRiderBasic::StartRoutine() {
    co_await qvMotorcycleRider::StartRoutine();
    // Without this check the hashes would be built for a rider the base has found unavailable;
    // Update and FixedUpdate make the same check.
    if (!IsAvailable()) co_return;
    getOnNearLeftAnimation = AnimationHash(GETON_L_NEAR);
    getOnNearRightAnimation = AnimationHash(GETON_R_NEAR);
    getOnFarLeftAnimation = AnimationHash(GETON_L_FAR);
    getOnFarRightAnimation = AnimationHash(GETON_R_FAR);
    getOffLeftAnimation = AnimationHash(GETOFF_L);
    getOffRightAnimation = AnimationHash(GETOFF_R);
    getOnDummyAnimation = AnimationHash(GETON_DUMMY);
    getOffDummyAnimation = AnimationHash(GETOFF_DUMMY);
}

void qvMotorcycleRiderBasic::Update() {
    if (!IsAvailable()) return;
    EnterInput();
    ExitInput();
    // Tested after the two input calls, so a change they make to isOnAction counts in this same
    // frame.
    if (isOnAction && vcInput) {
        deltaTime = Time::deltaTime();
        SetRiderCapsuleCollider();
    }
}

void qvMotorcycleRiderBasic::FixedUpdate() {
    if (!IsAvailable() || !isOnAction || !vcInput) return;
    // The field is shared with Update, which stores the frame time in it, so each hook writes its
    // own step before going on.
    deltaTime = Time::fixedDeltaTime();
    InputHandle();
    UpdateAnimator(deltaTime);
}

void qvMotorcycleRiderBasic::MoveInput() {
    // While locked, input keeps its last values and the machine gets no new call.
    if (lockMoveInput) return;
    input.x = horizontalInput.GetAxisRaw();
    input.z = verticallInput.GetAxisRaw();
    if (vcBikeInput) vcBikeInput->MoveInput(input);
}

// A non-null result also guarantees that vcInput and vcInput->vc are set; the OnAnimatorIK
// overrides dereference both without a check of their own.
Animator* qvMotorcycleRiderBasic::RidingIKAnimator() const {
    if (!IsAvailable() || !isOnAction || riderState != MotorcycleRiderState::Riding || !vcInput ||
        !vcInput->vc)
        return nullptr;
    qvThirdPersonController* cc = character();
    return cc ? cc->animator.get() : nullptr;
}

void qvMotorcycleRiderBasic::PoseFeet(Animator& a, bool onPegs) const {
    qvMotorcycle* vc = vcInput ? vcInput->vc.get() : nullptr;
    if (!vc) return;
    auto foot = [&](AvatarIKGoal goal, const Transform* peg) {
        if (!peg) return;
        RidingIK::Reach(a, goal, onPegs ? peg : nullptr);
    };
    foot(AvatarIKGoal::LeftFoot, vc->ikLeftFoot.get());
    foot(AvatarIKGoal::RightFoot, vc->ikRightFoot.get());
}

void qvMotorcycleRiderBasic::OnAnimatorIK(int /*layerIndex*/) {
    Animator* a = RidingIKAnimator();
    if (!a) return;
    qvMotorcycle* vc = vcInput->vc.get();
    RidingIK::Reach(*a, AvatarIKGoal::LeftHand, vc->ikLeftHand.get());
    RidingIK::Reach(*a, AvatarIKGoal::RightHand, vc->ikRightHand.get());
    // Feet go to the pegs while the throttle is pushed; released, they follow the animation.
    PoseFeet(*a, inputSmooth.z >= 0.1f);
}

// No entry point, or one without animation, gives the dummy state. Every side but Left shares the
// right-hand clips: side Up with isNearGetOn false gives GETON_R_FAR.
const AnimationHash& qvMotorcycleRiderBasic::GetOnAnimation() const {
    const EntryPoint* e = entryPoint();
    if (!e || !e->useAnimation) return getOnDummyAnimation;
    bool left = e->side == EntrySide::Left;
    if (e->isNearGetOn) return left ? getOnNearLeftAnimation : getOnNearRightAnimation;
    return left ? getOnFarLeftAnimation : getOnFarRightAnimation;
}

const AnimationHash& qvMotorcycleRiderBasic::GetOffAnimation() const {
    const EntryPoint* e = entryPoint();
    if (!e || !e->useAnimation) return getOffDummyAnimation;
    return e->side == EntrySide::Left ? getOffLeftAnimation : getOffRightAnimation;
}

// Compares the base layer's state with the one the current entry point calls for, so the entry's
// side and flags must stay as they were when the clip was started.
bool qvMotorcycleRiderBasic::InActionAnimation() const {
    qvThirdPersonController* cc = character();
    if (!cc) return false;
    int current = cc->baseLayerInfo().shortNameHash;
    if (riderState == MotorcycleRiderState::GettingOn)
        return current == GetOnAnimation().animationHash;
    if (riderState == MotorcycleRiderState::GettingOff)
        return current == GetOffAnimation().animationHash;
    return false;
}

void qvMotorcycleRiderBasic::IgnoreVehicleCollisions(bool ignore) {
    qvThirdPersonController* cc = character();
    CapsuleCollider* capsule = cc ? cc->_capsuleCollider.get() : nullptr;
    qvMotorcycle* vc = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
    if (!capsule || !vc) return;
    // Every collider of the machine: its wheels sit on child objects beside its own capsule.
    for (Collider* c : vc->GetComponentsInChildren<Collider>(true)) {
        if (!c->isTrigger()) Physics::IgnoreCollision(*capsule, *c, ignore);
    }
}

void qvMotorcycleRiderBasic::EnterEntry(EntryPoint& entry) {
    qvMotorcycleRider::EnterEntry(entry);
    // Must come before the next call, which finds the machine through vcBikeInput.
    vcBikeInput = vcInput;
    IgnoreVehicleCollisions(true);
    qvThirdPersonController* cc = character();
    Animator* a = cc ? cc->animator.get() : nullptr;
    if (entry.useAnimation) {
        SetIsPlayingAnimation(true);
        // The fade lasts 0.25 seconds, whatever the clip's length.
        if (a) a->CrossFadeInFixedTime(GetOnAnimation().animationHash, 0.25f);
        OnStartGetOn.Invoke();
    } else {
        // Without a clip there is nothing to match over time: the rider takes the seat's pose, the
        // dummy state starts with no fade, and the action finishes within this call. OnStartGetOn
        // is not raised.
        if (entry.seat) {
            transform().SetPosition(entry.seat->position());
            transform().SetRotation(entry.seat->rotation());
        }
        if (a) a->CrossFadeInFixedTime(GetOnAnimation().animationHash, 0);
        FinishEnterExitAction();
    }
}

void qvMotorcycleRiderBasic::ExitEntry(bool byRagdoll) {
    // Read before the base call, which may change riderState. A repeated call while already
    // GettingOff gives false, so the clip and OnStartGetOff are not started twice.
    bool leaving = riderState != MotorcycleRiderState::OnFoot &&
                   riderState != MotorcycleRiderState::GettingOff;
    qvMotorcycleRider::ExitEntry(byRagdoll);
    if (!leaving || byRagdoll) return;
    EntryPoint* entry = entryPoint();
    if (!entry) return;
    if (entry->useAnimation) {
        SetIsPlayingAnimation(true);
        qvThirdPersonController* cc = character();
        if (Animator* a = cc ? cc->animator.get() : nullptr)
            a->CrossFadeInFixedTime(GetOffAnimation().animationHash, 0.25f);
        OnStartGetOff.Invoke();
    } else {
        // With no ground place set, the rider stays where it is and the action still finishes.
        if (entry->point)
            transform().SetPositionAndRotation(entry->point->position(), entry->point->rotation());
        FinishEnterExitAction();
    }
}

void qvMotorcycleRiderBasic::EvaluateToTargetPosition(float t) {
    EntryPoint* entry = entryPoint();
    // The seat is required for getting off too, although the target is then exitWorldPoint.
    if (!entry || !entry->seat ||
        (riderState != MotorcycleRiderState::GettingOn &&
         riderState != MotorcycleRiderState::GettingOff))
        return;
    qvThirdPersonController* cc = character();
    Animator* anim = cc ? cc->animator.get() : nullptr;
    float a, b;
    Vector3 target;
    if (riderState == MotorcycleRiderState::GettingOn) {
        a = entry->matchGetInXZCurve.Evaluate(t);
        b = entry->matchGetInYCurve.Evaluate(t);
        // Worked out anew on each call, so the target follows a machine that moves during the
        // mount.
        target = vehicleGetOnOff->transform().TransformPoint(entry->seat->localPosition());
    } else {
        a = entry->matchGetOutXZCurve.Evaluate(t);
        b = entry->matchGetOutYCurve.Evaluate(t);
        target = exitWorldPoint;
    }
    // The blend starts from the animator's root, so the clip's own motion shows through until the
    // curves take over.
    Vector3 r = anim ? anim->rootPosition() : transform().position();
    // Once a curve has reached 1 the root stays on the target: a clip's own root motion
    // after that (the far mounts have some) would carry it off and pop it back at the end.
    if (a < 1) {
        // True means the match is still running; it turns false once the curve has reached 1. With
        // a = 0.25, a root x of 2 and a target x of 6, r.x becomes 3.
        finishMatchXZPosition = true;
        float f = Mathf::Clamp01(a);
        r.x += f * (target.x - r.x);
        r.z += f * (target.z - r.z);
    } else {
        finishMatchXZPosition = false;
        r.x = target.x;
        r.z = target.z;
    }
    if (b < 1) {
        r.y += Mathf::Clamp01(b) * (target.y - r.y);
        // The hop is added only before the height match ends. At t = 0.4 the default curve gives
        // 0.2, so a proportion of 0.5 lifts the root 0.1 m. By default the hop is back to 0 at t =
        // 0.8, just when matchGetInYCurve reaches 1, so the switch to the exact height makes no
        // jump.
        if (riderState == MotorcycleRiderState::GettingOn)
            r.y += farGetInYCurve.Evaluate(t) * enterDistanceProportion;
        finishMatchYPosition = true;
    } else {
        finishMatchYPosition = false;
        r.y = target.y;
    }
    transform().SetPosition(r);
}

void qvMotorcycleRiderBasic::EvaluateToTargetRotation(float t) {
    EntryPoint* entry = entryPoint();
    if (!entry) return;
    qvThirdPersonController* cc = character();
    Animator* anim = cc ? cc->animator.get() : nullptr;
    Quaternion q = anim ? anim->rootRotation() : transform().rotation();
    Vector3 own = transform().eulerAngles();
    // Takes only the yaw of the given transform and keeps the rider's own pitch and roll: for an
    // upright rider, a seat at yaw 90 leaning 20 degrees gives (0, 90, 0). A null transform keeps
    // the rider's yaw.
    auto heading = [&own](const Transform* x) {
        float yaw = x ? Quat::EulerAngles(x->rotation()).y : own.y;
        return Quat::Euler(own.x, yaw, own.z);
    };
    const Transform* goal =
        riderState == MotorcycleRiderState::GettingOn ? entry->seat.get() : entry->point.get();
    // Early in a mount the rider turns to face the seat from where it stands; after the threshold
    // it turns to the seat's own heading. Getting off uses the heading of the ground place in both
    // phases.
    if (t < towardVehicleRotationThreshold) {
        Quaternion target = heading(entry->point.get());
        if (riderState == MotorcycleRiderState::GettingOn && entry->seat) {
            Vector3 to = entry->seat->position() - transform().position();
            // Dropping the height difference keeps the rider from pitching up or down toward the
            // seat.
            to.y = 0;
            target = Quat::LookRotation(to, Vec3::up);
        }
        q = Quat::Slerp(q, target, t);
    } else if (t < 1) {
        q = Quat::Slerp(q, heading(goal), t);
        finishMatchRotation = true;
    } else if (finishMatchRotation) {
        // The first call at t >= 1 after a blend sets the exact heading and clears the flag; later
        // ones leave the animator's root rotation in place.
        finishMatchRotation = false;
        q = heading(goal);
    }
    transform().SetRotation(q);
}

void qvMotorcycleRiderBasic::EnterActionState() {
    qvMotorcycleRider::EnterActionState();
    qvMotorcycle* vc = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
    if (!vc) return;
    vc->EnterActionState(this);
    // An impulse equal to the mass changes the speed by 1 m/s along the machine's down axis,
    // whatever it weighs: 200 kg gets 200 N·s.
    if (Rigidbody* rb = vc->rb.get())
        rb->AddForce(-vc->transform().up() * rb->mass, ForceMode::Impulse);
}

void qvMotorcycleRiderBasic::ExitActionState(bool byRagdoll) {
    // Saved before the base call, which may clear it. The machine is released and contacts
    // restored only if the rider was really riding.
    bool wasOnAction = isOnAction;
    qvMotorcycleRider::ExitActionState(byRagdoll);
    if (!wasOnAction) return;
    if (qvMotorcycle* vc = vcBikeInput ? vcBikeInput->vc.get() : nullptr)
        vc->ExitActionState(byRagdoll);
    IgnoreVehicleCollisions(false);
}

void qvMotorcycleRiderBasic::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<qvMotorcycleRiderBasic>("qvMotorcycleRiderBasic").As<qvMotorcycleRider>());
}

}  // namespace sawari
