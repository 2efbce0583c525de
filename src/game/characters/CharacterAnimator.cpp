#include "game/characters/CharacterAnimator.h"

#include <utility>

#include "platform/packages/character/MeleeAttackWindow.h"
#include "riding/common/MotorcycleRiderState.h"
#include "riding/common/VehicleRidingState.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"

namespace sawari {

namespace {
using Mode = AnimatorConditionMode;

// The rider states as the animator's thresholds (its integers are compared as floats).
constexpr float Rider(int state) {
    return static_cast<float>(state);
}
constexpr float Car(VehicleRidingState state) {
    return static_cast<float>(state);
}

void When(AnimatorState& from, const char* to, Mode mode, const char* parameter,
          float threshold = 0, float duration = 0.2f) {
    AnimatorTransition& t = from.AddTransition(to);
    t.conditions.push_back({mode, parameter, threshold});
    t.duration = duration;
}

// A mounting or dismounting state: it leads on once the rider state moves on.
void Action(AnimatorLayer& layer, const char* name, float seconds, int nextRiderState,
            const char* next) {
    AnimatorState& s = layer.AddState(name, seconds, false);
    s.tag = "RiderAction";
    When(s, next, Mode::Equals, "RiderState", Rider(nextRiderState), 0.2f);
    if (nextRiderState != MotorcycleRiderState::OnFoot)
        When(s, "Locomotion", Mode::Equals, "RiderState", Rider(MotorcycleRiderState::OnFoot),
             0.2f);
}
// A state that plays once and leads on to `next` at its end.
AnimatorState& Once(AnimatorLayer& layer, const char* name, float seconds, const char* next) {
    AnimatorState& s = layer.AddState(name, seconds, false);
    AnimatorTransition& t = s.AddTransition(next);
    t.hasExitTime = true;
    t.exitTime = 1;
    t.duration = 0.2f;
    return s;
}

// The car seat: in and out through either front door at "AnimationSpeed", the driving pose,
// and the driver's shifts and knocks, which hand back to the driving pose. Any state goes back
// on foot when the car rider lets go ("VehicleRiderState" None).
void AddCarSeat(AnimatorLayer& base) {
    for (const char* name : {"Low_Enter_L", "Low_Enter_R"}) {
        AnimatorState& s = Once(base, name, 1.6f, "CarDriving");
        s.speedParameter = "AnimationSpeed";
        s.tag = "VehicleAction";
    }
    for (const char* name : {"Low_Exit_L", "Low_Exit_R"}) {
        AnimatorState& s = Once(base, name, 1.4f, "Locomotion");
        s.speedParameter = "AnimationSpeed";
        s.tag = "VehicleAction";
    }
    AnimatorState& drive = base.AddState("CarDriving", 3, true);
    When(drive, "CarGearUp", Mode::Equals, "VehicleRiderState", Car(VehicleRidingState::GearUp),
         0.1f);
    When(drive, "CarGearDown", Mode::Equals, "VehicleRiderState", Car(VehicleRidingState::GearDown),
         0.1f);
    When(drive, "CarCollision", Mode::Equals, "VehicleRiderState",
         Car(VehicleRidingState::Collision), 0.1f);
    When(drive, "Locomotion", Mode::Equals, "VehicleRiderState", Car(VehicleRidingState::None),
         0.2f);
    for (const char* name : {"CarGearUp", "CarGearDown", "CarCollision"}) {
        AnimatorState& s = Once(base, name, 0.6f, "CarDriving");
        s.tag = "RiderReaction";
        When(s, "Locomotion", Mode::Equals, "VehicleRiderState", Car(VehicleRidingState::None),
             0.2f);
    }
}
// The arms over whatever the legs do (on foot or riding): strikes (tagged "Attack", each with
// its hit window), blocking, drawing and putting away, aiming, shooting, reloading and the
// recoil of a blade thrown back by a wall. "UpperEmpty" leaves the arms to the base layer.
void AddUpperBody(AnimatorController& c) {
    for (const char* t : {"WeakAttack", "StrongAttack", "Shoot", "Reload", "HitRecoil"})
        c.AddTrigger(t);
    c.AddBool("IsBlocking");
    c.AddBool("IsAiming");
    AnimatorLayer& upper = c.AddLayer("UpperBody");
    upper.defaultState = "UpperEmpty";
    AnimatorState& empty = upper.AddState("UpperEmpty", 1, true);
    // From the saddle the chop in front would land on the handlebar: the quick strike swings
    // out to the side instead.
    for (auto [to, mode] :
         {std::pair{"RidingAttack", Mode::Equals}, std::pair{"WeakAttack", Mode::NotEqual}}) {
        When(empty, to, Mode::If, "WeakAttack", 0, 0.05f);
        empty.transitions.back().conditions.push_back(
            {mode, "RiderState", Rider(MotorcycleRiderState::Riding)});
    }
    When(empty, "StrongAttack", Mode::If, "StrongAttack", 0, 0.05f);
    When(empty, "Block", Mode::If, "IsBlocking", 0, 0.1f);
    When(empty, "Aim", Mode::If, "IsAiming", 0, 0.15f);
    When(empty, "Shoot", Mode::If, "Shoot", 0, 0.05f);  // from the hip
    When(empty, "Reload", Mode::If, "Reload", 0, 0.1f);
    struct Strike {
        const char* name;
        float seconds, from, to;  // the hit window, normalised
    };
    for (Strike s :
         {Strike{"WeakAttack", 0.6f, 0.3f, 0.65f}, Strike{"StrongAttack", 1.0f, 0.4f, 0.7f},
          Strike{"RidingAttack", 0.7f, 0.28f, 0.68f}}) {
        AnimatorState& st = Once(upper, s.name, s.seconds, "UpperEmpty");
        st.tag = "Attack";
        auto& window = st.AddBehaviour<MeleeAttackWindow>();
        window.startDamage = s.from;
        window.endDamage = s.to;
    }
    AnimatorState& block = upper.AddState("Block", 1, true);
    When(block, "UpperEmpty", Mode::IfNot, "IsBlocking", 0, 0.1f);
    for (const char* name : {"DrawMelee", "HideMelee", "DrawFirearm", "HideFirearm"})
        Once(upper, name, 0.5f, "UpperEmpty").tag = "Equip";
    AnimatorState& aim = upper.AddState("Aim", 1, true);
    When(aim, "Shoot", Mode::If, "Shoot", 0, 0.02f);
    When(aim, "Reload", Mode::If, "Reload", 0, 0.1f);
    When(aim, "UpperEmpty", Mode::IfNot, "IsAiming", 0, 0.15f);
    AnimatorState& shoot = upper.AddState("Shoot", 0.25f, false);
    for (auto [to, mode] : {std::pair{"Aim", Mode::If}, std::pair{"UpperEmpty", Mode::IfNot}}) {
        AnimatorTransition& t = shoot.AddTransition(to);
        t.hasExitTime = true;
        t.exitTime = 1;
        t.duration = 0.05f;
        t.conditions.push_back({mode, "IsAiming", 0});
    }
    Once(upper, "Reload", 1.2f, "UpperEmpty");
    Once(upper, "HitRecoil", 0.4f, "UpperEmpty");
    AnimatorTransition& recoil = upper.anyStateTransitions.emplace_back();
    recoil.destination = "HitRecoil";
    recoil.conditions = {{Mode::If, "HitRecoil", 0}};
    recoil.duration = 0.05f;
}
}  // namespace

AnimatorController CharacterAnimatorController() {
    AnimatorController c;
    for (const char* f : {"InputHorizontal", "InputVertical", "InputMagnitude", "GroundDistance",
                          "VerticalVelocity", "AnimationSpeed", "HorizontalInput", "VerticalInput",
                          "HorizontalVelocity", "VehicleRidingMode", "RotationMagnitude"}) {
        c.AddFloat(f, std::string(f) == "AnimationSpeed" ? 1.0f : 0.0f);
    }
    c.AddFloat("LocomotionRate", 1);
    for (const char* b :
         {"IsGrounded", "IsCrouching", "IsSprinting", "IsStrafing", "IsSliding", "IgnoreFalling"}) {
        c.AddBool(b, std::string(b) == "IsGrounded");
    }
    c.AddInt("RiderState");
    c.AddInt("VehicleRiderState");
    c.AddInt("MoveSet_ID");

    AnimatorLayer& base = c.AddLayer("Base Layer");
    // The strides play at the rate that keeps a planted foot still at the body's speed.
    AnimatorState& move = base.AddState("Locomotion", 1, true);
    move.speedParameter = "LocomotionRate";
    When(move, "fall", Mode::IfNot, "IsGrounded", 0, 0.15f);
    When(move, "Crouch", Mode::If, "IsCrouching");
    When(move, "Riding", Mode::Equals, "RiderState", Rider(MotorcycleRiderState::Riding), 0.2f);
    AnimatorState& crouch = base.AddState("Crouch", 1, true);
    crouch.speedParameter = "LocomotionRate";
    When(crouch, "Locomotion", Mode::IfNot, "IsCrouching");
    When(crouch, "fall", Mode::IfNot, "IsGrounded", 0, 0.15f);
    AnimatorState& jump = base.AddState("jump", 0.5f, false);
    When(jump, "land", Mode::If, "IsGrounded", 0, 0.1f);
    jump.AddTransition("fall").hasExitTime = true;
    AnimatorState& fall = base.AddState("fall", 1, true);
    When(fall, "land", Mode::If, "IsGrounded", 0, 0.1f);
    AnimatorState& land = base.AddState("land", 0.3f, false);
    AnimatorTransition& back = land.AddTransition("Locomotion");
    back.hasExitTime = true;
    back.exitTime = 0.8f;
    // Leaving the ground upward is a jump, downward a fall.
    AnimatorTransition& up = base.anyStateTransitions.emplace_back();
    up.destination = "jump";
    up.conditions = {{Mode::IfNot, "IsGrounded", 0}, {Mode::Greater, "VerticalVelocity", 1}};
    up.conditions.push_back({Mode::Equals, "RiderState", Rider(MotorcycleRiderState::OnFoot)});
    up.duration = 0.1f;

    using R = qvMotorcycleRiderBasic;
    Action(base, R::GETON_L_NEAR, 1.6f, MotorcycleRiderState::Riding, "Riding");
    Action(base, R::GETON_R_NEAR, 1.6f, MotorcycleRiderState::Riding, "Riding");
    Action(base, R::GETON_L_FAR, 2.0f, MotorcycleRiderState::Riding, "Riding");
    Action(base, R::GETON_R_FAR, 2.0f, MotorcycleRiderState::Riding, "Riding");
    Action(base, R::GETON_DUMMY, 0.1f, MotorcycleRiderState::Riding, "Riding");
    Action(base, R::GETOFF_L, 1.4f, MotorcycleRiderState::OnFoot, "Locomotion");
    Action(base, R::GETOFF_R, 1.4f, MotorcycleRiderState::OnFoot, "Locomotion");
    Action(base, R::GETOFF_DUMMY, 0.1f, MotorcycleRiderState::OnFoot, "Locomotion");
    // The errands' gestures play once, then the character walks on.
    for (auto [name, seconds] : {std::pair{"Acceptcall", 3.0f}, std::pair{"handshake", 2.5f},
                                 std::pair{"cutanim", 1.2f}}) {
        AnimatorState& gesture = base.AddState(name, seconds, false);
        AnimatorTransition& done = gesture.AddTransition("Locomotion");
        done.hasExitTime = true;
        done.exitTime = 0.95f;
    }
    AddCarSeat(base);
    // The riding pose, blended by the smoothed "InputHorizontal" and "InputVertical".
    AnimatorState& ride = base.AddState("Riding", 1, true);
    When(ride, "Locomotion", Mode::Equals, "RiderState", Rider(MotorcycleRiderState::OnFoot), 0.1f);
    AddUpperBody(c);
    return c;
}

}  // namespace sawari
