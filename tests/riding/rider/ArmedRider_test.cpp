/*
 * Rides the motorcycle with an armed character and checks how weapons and riding share the body.
 * Each test builds its own ArmedScene, sets weapons or options, mounts through the fixture's
 * simulated key press, then reads the animator's IK weights or the weapon managers' settings. A
 * hand or foot counts as attached when its goal has weight 1 and lies within 2 cm of the machine's
 * target. Settings that riding overrides must be written before Mount, since they are checked as
 * soon as it returns and compared again after the ride.
 */
#include <gtest/gtest.h>

#include "game/characters/CharacterAnimator.h"
#include "game/content/SharedPrefabs.h"
#include "platform/animation/Animator.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/rider/RiderFixture.h"
#include "riding/rider/qvMotorcycleRiderShooter.h"

namespace sawari {
namespace {

using test::RiderScene;

// The armed character with an arms layer whose "Swing" state is tagged "Attack", so a strike
// can be played on the spot without the melee input.
Template ArmedWithSwing() {
    // The animator's controller is replaced as a whole, so the new one starts from the character's
    // usual states. Arms is added last, which lets a test find it as layerCount() - 1; a layer
    // added after it would break that lookup.
    return [](Scene& scene) -> GameObject& {
        GameObject& root = ArmedCharacterTemplate()(scene);
        AnimatorController c = CharacterAnimatorController();
        AnimatorLayer& arms = c.AddLayer("Arms");
        arms.AddState("Idle", 1, true);
        arms.AddState("Swing", 0.8f, true).tag = "Attack";
        root.GetComponent<Animator>()->SetController(c);
        return root;
    };
}

// The base constructor has already built the world and run it for half a second when these
// pointers are looked up. They are borrowed from the player and become stale if a test destroys
// the component.
struct ArmedScene : RiderScene {
    qvMotorcycleRiderShooter* shooter = nullptr;
    ShooterManager* guns = nullptr;
    MeleeManager* blades = nullptr;
    Animator* animator = nullptr;

    ArmedScene() : RiderScene({-1.8f, 0, -0.25f}, 200, ArmedWithSwing()) {
        shooter = player->GetComponent<qvMotorcycleRiderShooter>();
        guns = player->GetComponent<ShooterManager>();
        blades = player->GetComponent<MeleeManager>();
        animator = player->GetComponent<Animator>();
    }
    void DrawGun() { player->GetComponent<qvDrawHideShooterWeapons>()->DrawWeapons(true); }
    void DrawStick() { player->GetComponent<DrawHideMeleeWeapons>()->DrawWeapons(true); }
    float Weight(AvatarIKGoal g) const { return animator->GetIKPositionWeight(g); }
    // Measures from the IK goal given to the animator, not from the drawn limb, so it means
    // something only while that goal has weight.
    float Gap(AvatarIKGoal g, const Transform* target) const {
        return Vec3::Distance(animator->GetIKPosition(g), target->position());
    }
};

TEST(ArmedRider, FindsTheCharactersWeaponManagersAndInputs) {
    ArmedScene s;
    ASSERT_NE(s.shooter, nullptr);
    EXPECT_EQ(s.shooter->shooterManager.get(), s.guns);
    EXPECT_EQ(s.shooter->meleeManager.get(), s.blades);
    EXPECT_NE(s.shooter->shooterMeleeInput.get(), nullptr);
    EXPECT_NE(s.shooter->meleeCombatInput.get(), nullptr);
    EXPECT_NE(s.shooter->drawHideShooterWeapons.get(), nullptr);
    EXPECT_NE(s.shooter->drawHideMeleeWeapons.get(), nullptr);
    EXPECT_FALSE(s.shooter->HasWeapon());  // both put away
}

TEST(ArmedRider, AHandThatHoldsAWeaponLeavesItsGrip) {
    enum class Draw { Nothing, LeftStick, RightGun, Both };
    struct Case {
        const char* what;
        Draw draw;
        bool leftOnGrip, rightOnGrip;
    };
    // A hand is expected on its grip exactly when it holds no weapon, so one flag per hand gives
    // both the HasWeapon answer and the weight. The left-hand stick row expects HasLeftHandWeapon
    // true, left weight 0 and right weight 1.
    const Case cases[] = {
        {"empty hands", Draw::Nothing, true, true},
        {"a stick in the left hand", Draw::LeftStick, false, true},
        {"a pistol in the right hand", Draw::RightGun, true, false},
        {"both", Draw::Both, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArmedScene s;
        if (c.draw == Draw::LeftStick || c.draw == Draw::Both) s.DrawStick();
        if (c.draw == Draw::RightGun || c.draw == Draw::Both) s.DrawGun();
        // A failed ASSERT leaves the whole test and skips the remaining cases, while a failed
        // EXPECT lets them run. Without a ride the checks below would mean nothing.
        ASSERT_TRUE(s.Mount());
        s.world.Simulate(0.3f);
        EXPECT_EQ(s.shooter->HasLeftHandWeapon(), !c.leftOnGrip);
        EXPECT_EQ(s.shooter->HasRightHandWeapon(), !c.rightOnGrip);
        EXPECT_EQ(s.Weight(AvatarIKGoal::LeftHand), c.leftOnGrip ? 1.0f : 0.0f);
        EXPECT_EQ(s.Weight(AvatarIKGoal::RightHand), c.rightOnGrip ? 1.0f : 0.0f);
        if (c.leftOnGrip) {
            EXPECT_LT(s.Gap(AvatarIKGoal::LeftHand, s.bike->ikLeftHand.get()), 0.02f);
        }
        if (c.rightOnGrip) {
            EXPECT_LT(s.Gap(AvatarIKGoal::RightHand, s.bike->ikRightHand.get()), 0.02f);
        }
    }
}

TEST(ArmedRider, AReloadTakesTheLeftHandOffTheGripAndBack) {
    ArmedScene s;
    s.DrawGun();
    ASSERT_TRUE(s.Mount());
    s.world.Simulate(0.3f);
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftHand), 1);
    Firearm* gun = s.guns->rightWeapon.get();
    gun->ammo = 1;
    ASSERT_TRUE(s.guns->Reload());
    // Two frames are enough for the reload to reach the hand's weight, and short enough that it
    // must still be running.
    s.world.Step(2);
    EXPECT_TRUE(s.guns->isReloading());
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftHand), 0);
    EXPECT_EQ(s.Weight(AvatarIKGoal::RightHand), 0);  // the gun hand stays off throughout
    // The wait covers the full reload time again, although two frames of it have passed, and the
    // extra 0.1 s leaves room for the hand to return to the grip.
    s.world.Simulate(gun->reloadTime + 0.1f);
    EXPECT_FALSE(s.guns->isReloading());
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftHand), 1);
    EXPECT_LT(s.Gap(AvatarIKGoal::LeftHand, s.bike->ikLeftHand.get()), 0.02f);
}

TEST(ArmedRider, FeetStayOnThePegsThroughAnAttackStandingStill) {
    ArmedScene s;
    s.DrawStick();
    ASSERT_TRUE(s.Mount());
    s.world.Simulate(0.5f);  // no throttle: the feet follow the animation, down to the ground
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftFoot), 0);
    EXPECT_EQ(s.Weight(AvatarIKGoal::RightFoot), 0);
    // Arms is the last layer. Its Swing state carries the Attack tag and Idle has none, so
    // switching between them starts and ends the attack with no melee input, and the feet must
    // follow within two frames.
    int arms = s.animator->layerCount() - 1;
    s.animator->Play("Swing", arms, 0);
    s.world.Step(2);
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftFoot), 1);
    EXPECT_EQ(s.Weight(AvatarIKGoal::RightFoot), 1);
    EXPECT_LT(s.Gap(AvatarIKGoal::LeftFoot, s.bike->ikLeftFoot.get()), 0.02f);
    EXPECT_LT(s.Gap(AvatarIKGoal::RightFoot, s.bike->ikRightFoot.get()), 0.02f);
    s.animator->Play("Idle", arms, 0);
    s.world.Step(2);
    EXPECT_EQ(s.Weight(AvatarIKGoal::LeftFoot), 0);
}

TEST(ArmedRider, RidingSwitchesOffRecoilAndShooterHandIKAndForcesHipFireThenRestoresThem) {
    struct Case {
        const char* what;
        bool useHipFireOnRiding;
        bool hipFireBefore;
        bool byRagdoll;
        bool hipFireWhileRiding;
    };
    // The third row starts with hip fire on and the option off: riding must not clear it, and
    // afterwards it must still be on. The last row repeats the first but ends the ride by ragdoll,
    // so both ways off have to restore the same settings.
    const Case cases[] = {
        {"hip fire forced", true, false, false, true},
        {"hip fire left alone", false, false, false, false},
        {"hip fire left on", false, true, false, true},
        {"thrown off mid-ride", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArmedScene s;
        s.shooter->useHipFireOnRiding = c.useHipFireOnRiding;
        s.guns->hipFireShot = c.hipFireBefore;
        s.guns->useLeftIK = true;
        s.guns->useRightIK = false;  // an unusual setting must come back as it was
        // A nonzero value makes both the change to 0 and the return visible.
        s.blades->hitProperties.hitRecoilLayer = 0x15;
        ASSERT_TRUE(s.Mount());
        EXPECT_FALSE(s.guns->useLeftIK);
        EXPECT_FALSE(s.guns->useRightIK);
        EXPECT_EQ(s.guns->hipFireShot, c.hipFireWhileRiding);
        EXPECT_EQ(s.blades->hitProperties.hitRecoilLayer, 0);
        // The ragdoll damage ends the ride without the dismount key. Until then allows up to 60
        // frames for the rider to reach state 0.
        if (c.byRagdoll) {
            Damage crash;
            crash.damageValue = 5;
            crash.activeRagdoll = true;
            s.cc->TakeDamage(crash);
            ASSERT_TRUE(s.Until(0, 1));
        } else {
            s.world.Simulate(0.5f);
            ASSERT_TRUE(s.Dismount());
        }
        EXPECT_TRUE(s.guns->useLeftIK);
        EXPECT_FALSE(s.guns->useRightIK);
        EXPECT_EQ(s.guns->hipFireShot, c.hipFireBefore);
        EXPECT_EQ(s.blades->hitProperties.hitRecoilLayer, 0x15);
    }
}

TEST(ArmedRider, TheMachineHearsOfEachRideOnce) {
    ArmedScene s;
    int starts = 0, finishes = 0;
    // The listeners are added before mounting so that the start is not missed. Expecting exactly 1
    // catches a repeated event as well as a lost one.
    s.bike->OnStartAction.AddListener([&](GameObject*) { ++starts; });
    s.bike->OnFinishAction.AddListener([&](GameObject*) { ++finishes; });
    ASSERT_TRUE(s.Mount());
    s.world.Simulate(0.5f);
    ASSERT_TRUE(s.Dismount());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
}

TEST(ArmedRider, WithoutWeaponManagersItStillRidesAndSaysSoOnce) {
    ArmedScene s;
    // From here on s.guns and s.blades must not be used. The rider has to cope with managers that
    // it had already found at the start.
    s.world.scene().Destroy(*s.guns);
    s.world.scene().Destroy(*s.blades);
    s.world.Step();
    EXPECT_FALSE(s.shooter->HasWeapon());
    ASSERT_TRUE(s.Mount());
    s.world.Simulate(0.5f);
    ASSERT_TRUE(s.Dismount());
    s.world.Simulate(2);  // the machine settles before it takes a rider again
    // The second mount gives each message a chance to appear again; with one ride the counts could
    // not show a repeat.
    ASSERT_TRUE(s.Mount());
    int melee = 0, shooter = 0;
    for (const std::string& line : s.world.log()) {
        // The comparison adds 1 for each log line containing the text and 0 otherwise, over
        // everything logged since the scene was built.
        melee += line.find("no MeleeManager") != std::string::npos;
        shooter += line.find("no ShooterManager") != std::string::npos;
    }
    EXPECT_EQ(melee, 1);
    EXPECT_EQ(shooter, 1);
}

}  // namespace
}  // namespace sawari
