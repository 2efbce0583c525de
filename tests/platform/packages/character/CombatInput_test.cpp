/*
 * Drives an armed player through simulated keys and checks what comes out: rounds fired, strikes
 * asked of the animator, the camera's state and the weapons shown. The fixture starts each test
 * with both weapons put away; a test then draws one, sets locks or timings, presses keys and steps
 * the world. Input is read during a step, while locks and forced hides are checked straight after
 * the call, without one.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/DrawHideShooterWeapons.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The package's own armed character: controller, shooter-and-melee input, both managers and
// both draw/hide components, a put-away gun and sword, and a follow camera.
struct Armed : ::testing::Test {
    test::TestWorld world;
    // Borrowed pointers: the objects belong to the world, which lives as long as the fixture.
    GameObject* player = nullptr;
    ShooterMeleeInput* in = nullptr;
    ShooterManager* shooter = nullptr;
    MeleeManager* melee = nullptr;
    DrawHideShooterWeapons* gunDrawer = nullptr;
    DrawHideMeleeWeapons* swordDrawer = nullptr;
    Firearm* gun = nullptr;
    MeleeWeapon* sword = nullptr;
    ThirdPersonCamera* cam = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        GameObject& eye = world.Create("Camera");
        cam = &eye.AddComponent<ThirdPersonCamera>();
        player = &world.Create("Player");
        animator = &player->AddComponent<Animator>();
        // One state and no transitions, so nothing in the controller uses up WeakAttack: once set,
        // it can still be read after the step. A test must therefore check that there was no
        // strike before it causes one.
        AnimatorController c;
        c.AddLayer("Base Layer").AddState("Idle", 1, true);
        c.AddTrigger("WeakAttack");
        c.AddTrigger("StrongAttack");
        c.AddBool("IsBlocking");
        animator->SetController(c);
        player->AddComponent<ThirdPersonController>();
        in = &player->AddComponent<ShooterMeleeInput>();
        shooter = &player->AddComponent<ShooterManager>();
        melee = &player->AddComponent<MeleeManager>();
        gunDrawer = &player->AddComponent<DrawHideShooterWeapons>();
        swordDrawer = &player->AddComponent<DrawHideMeleeWeapons>();
        GameObject& g = world.Create("Gun", &player->transform());
        g.transform().SetPosition({0.2f, 1.4f, 0.4f});
        gun = &g.AddComponent<Firearm>();
        gun->impactMarkCount = 0;
        shooter->SetWeapon(*gun);
        GameObject& s = world.Create("Sword", &player->transform());
        sword = &s.AddComponent<MeleeWeapon>();
        melee->SetWeapon(*sword);
        world.Step();
        // The weapons are handed to their managers and stepped once while active, and only then
        // hidden.
        g.SetActive(false);
        s.SetActive(false);
        world.Step();
    }
    void DrawGun() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(gunDrawer->DrawWeapons(true));
        world.Step();
    }
    // One press and the one step that reads it. Two taps in a row need a step between them if the
    // second is to count as a new press.
    void Tap(const char* key) {
        world.input().TapKey(key);
        world.Step();
    }
    bool Strike() { return animator->GetBool("WeakAttack"); }
};

TEST_F(Armed, DrawingLocksTheAttacksUntilTheWeaponIsInHand) {
    // Hip fire lets the button shoot without aiming, so only the equipping lock can hold the round
    // back.
    shooter->hipFireShot = true;
    gunDrawer->drawTime = 0.5f;
    Tap("Alpha2");
    EXPECT_TRUE(gunDrawer->isEquipping());
    EXPECT_TRUE(in->isEquipping());
    EXPECT_FALSE(gun->gameObject().activeSelf());  // out half way through
    // The gun appears at half the draw time, 0.25 s, and 0.3 s is past that but short of the full
    // 0.5 s. The second 0.3 s below passes the end and opens the lock.
    world.Simulate(0.3f);
    EXPECT_TRUE(gun->gameObject().activeSelf());
    Tap("Mouse0");
    EXPECT_EQ(gun->ammo, gun->clipSize);  // still equipping: no round
    world.Simulate(0.3f);
    EXPECT_FALSE(in->isEquipping());
    Tap("Mouse0");
    EXPECT_EQ(gun->ammo, gun->clipSize - 1);

    // Putting it away locks the same way; the strike waits for the sword drawn after it.
    Tap("Alpha2");
    world.Simulate(0.6f);
    EXPECT_FALSE(gun->gameObject().activeSelf());
    swordDrawer->drawTime = 0.5f;
    Tap("Alpha1");
    Tap("Mouse0");
    EXPECT_FALSE(Strike());
    world.Simulate(0.6f);
    EXPECT_TRUE(sword->gameObject().activeSelf());
    Tap("Mouse0");
    EXPECT_TRUE(Strike());
}

TEST_F(Armed, ALockedToggleIsIgnoredButAForcedHideStillPutsAway) {
    DrawGun();
    gunDrawer->SetLockDrawHideInput(true);
    Tap("Alpha2");
    world.Simulate(1);
    EXPECT_TRUE(gun->gameObject().activeSelf());
    // Checked without a step: the forced hide acts within the call and ignores the lock, which
    // stops only the key.
    gunDrawer->ForceHideWeapons();
    EXPECT_FALSE(gun->gameObject().activeSelf());
    // Locking all input also stops the toggle.
    gunDrawer->SetLockDrawHideInput(false);
    in->SetLockAllInput(true);
    Tap("Alpha2");
    world.Simulate(1);
    // The gun was already away, so a toggle that got through would have drawn it.
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_TRUE(in->lockMeleeInput && in->lockShooterInput);
}

TEST_F(Armed, AForcedHideDropsADrawUnderWay) {
    gunDrawer->drawTime = 1;
    Tap("Alpha2");
    // 0.2 s into a draw of 1 s, so before the half at which the gun would appear. The full second
    // simulated below would bring it out if the draw were still running.
    world.Simulate(0.2f);
    gunDrawer->ForceHideWeapons(false);
    EXPECT_FALSE(gunDrawer->isEquipping());
    world.Simulate(1);
    EXPECT_FALSE(gun->gameObject().activeSelf());
}

TEST_F(Armed, AimingTakesTheCameraOverTheShoulderAndGivesItBack) {
    world.input().SetKey("Mouse1", true);
    world.Step();
    EXPECT_FALSE(in->IsAiming());  // nothing in hand
    // Mouse1 has been held since before the draw, and aiming starts without a new press: it
    // follows the held button, not the moment it goes down.
    DrawGun();
    EXPECT_TRUE(in->IsAiming());
    EXPECT_TRUE(shooter->aiming);
    EXPECT_EQ(cam->currentStateName(), "Aiming");
    ASSERT_NE(cam->FindState("Aiming"), nullptr);
    EXPECT_GT(cam->FindState("Aiming")->right, 0);  // over the right shoulder
    world.input().SetKey("Mouse1", false);
    world.Step();
    EXPECT_FALSE(in->IsAiming());
    EXPECT_EQ(cam->currentStateName(), "Default");
    // A shooter lock ends aiming at once.
    world.input().SetKey("Mouse1", true);
    world.Step();
    in->SetLockShooterInput(true);
    EXPECT_FALSE(in->IsAiming());
    EXPECT_EQ(cam->currentStateName(), "Default");
    // The button is still down, so this step would start aiming again if the lock ended it only
    // once.
    world.Step();
    EXPECT_FALSE(in->IsAiming());
}

TEST_F(Armed, TheTriggerFiresWhileAimingOrWithHipFire) {
    DrawGun();
    struct Row {
        bool aim, hipFire;
        int rounds;
    } rows[] = {
        {false, false, 0},  // neither: the trigger does nothing
        {true, false, 1},
        {false, true, 1},
        {true, true, 1},
    };
    for (const Row& r : rows) {
        // A full clip for each row makes the rounds missing afterwards the count of shots from
        // this one tap.
        gun->ammo = gun->clipSize;
        shooter->hipFireShot = r.hipFire;
        world.input().SetKey("Mouse1", r.aim);
        world.Simulate(0.5f);
        Tap("Mouse0");
        EXPECT_EQ(gun->clipSize - gun->ammo, r.rounds) << r.aim << r.hipFire;
        EXPECT_FALSE(Strike());  // with a gun in hand the button never strikes
    }
}

TEST_F(Armed, ReloadingTakesTheAimAwayAndAnEmptyTriggerReloads) {
    DrawGun();
    gun->reloadTime = 1;
    gun->ammo = 0;
    world.input().SetKey("Mouse1", true);
    world.Step();
    EXPECT_TRUE(in->IsAiming());
    Tap("Mouse0");  // empty: reloads instead
    EXPECT_TRUE(in->isReloading());
    // The reload shows at once, but the aim is dropped on the next step. As Mouse1 stays held,
    // aiming comes back by itself when the second of reloading is over.
    world.Step();
    EXPECT_FALSE(in->IsAiming());
    world.Simulate(1.1f);
    EXPECT_FALSE(in->isReloading());
    EXPECT_TRUE(in->IsAiming());
    EXPECT_EQ(gun->ammo, gun->clipSize);
    // A clip with rounds left: R reloads it too, not only an empty one.
    gun->ammo = 3;
    Tap("R");
    EXPECT_TRUE(shooter->isReloading());
}

TEST_F(Armed, TheIKAdjustStateFollowsTheStanceUnlessOneIsNamed) {
    DrawGun();
    EXPECT_EQ(shooter->currentIKAdjustState()->name, "Standing");
    world.input().SetKey("Mouse1", true);
    world.Step();
    EXPECT_EQ(shooter->currentIKAdjustState()->name, "StandingAiming");
    in->SetCustomIKAdjustState("CarRiding");
    world.Step();
    EXPECT_EQ(shooter->currentIKAdjustState()->name, "CarRiding");
    in->SetCustomIKAdjustState("NoSuchHold");
    // Several steps with the same unknown name, so that a warning repeated on each step would show
    // in the count below.
    world.Step(3);
    EXPECT_EQ(shooter->currentIKAdjustState()->name, "Standing");  // unknown: standing
    int warnings = 0;
    for (const std::string& line : world.log())
        warnings += line.find("NoSuchHold") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Mouse1 is still held, so the stance gives StandingAiming again, whereas the unknown name
    // gave Standing in spite of the aim.
    in->ResetCustomIKAdjustState();
    world.Step();
    EXPECT_EQ(shooter->currentIKAdjustState()->name, "StandingAiming");
}

TEST_F(Armed, EmptyHandsStrikeOnlyWhenUnarmedAttacksAreAllowed) {
    Tap("Mouse0");
    EXPECT_FALSE(Strike());
    in->unarmedAttacks = true;
    // Lets the button come up, so that the next tap is a new press.
    world.Step();
    Tap("Mouse0");
    EXPECT_TRUE(Strike());
}

TEST_F(Armed, StrikesAndBlockingWaitForTheMeleeLockToOpen) {
    ASSERT_TRUE(swordDrawer->DrawWeapons(true));
    in->SetLockMeleeInput(true);
    // V stays down through the whole test, so blocking begins and ends with the lock alone.
    world.input().SetKey("V", true);
    Tap("Mouse0");
    EXPECT_FALSE(Strike());
    EXPECT_FALSE(in->isBlocking);
    in->SetLockMeleeInput(false);
    world.Step();  // the button up between the two presses
    Tap("Mouse0");
    EXPECT_TRUE(Strike());
    EXPECT_TRUE(in->isBlocking);
    EXPECT_TRUE(animator->GetBool("IsBlocking"));
    // A lock drops the strike asked for and lets go of the block.
    in->SetLockMeleeInput(true);
    // The strike is gone within the call, whereas the animator's blocking flag is checked only
    // after the next step.
    EXPECT_FALSE(Strike());
    world.Step();
    EXPECT_FALSE(animator->GetBool("IsBlocking"));
}

}  // namespace
}  // namespace sawari
