/*
 * Checks how a character with guns and a melee weapon behaves in a car seat: which inputs are
 * locked and given back, what becomes of drawn weapons, how far the upper body turns and who holds
 * the hands. ArmedSeatScene puts the car and the character together and lets them settle; the key
 * taps from SeatSteps.h do the boarding. Tests set the rider's options before GetIn(), then step
 * frames and read the locks, IK switches and animator weights that the rider shares with the
 * weapon components.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/characters/CharacterAnimator.h"
#include "game/characters/CharacterTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "game/world/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThrowManager.h"
#include "platform/physics/BoxCollider.h"
#include "riding/boarding/SeatSteps.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/boarding/qvVehicleRiderShooter.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using State = VehicleRidingState;

enum class Door { Driver, Passenger };

// The hatchback at the origin on flat ground and the armed character at one of its front doors,
// facing the car. Its animator has the upper-body turn parameter the seated shooter drives.
struct ArmedSeatScene {
    test::TestWorld world;
    GameObject* car = nullptr;
    qvCarAssistant* assistant = nullptr;
    GameObject* player = nullptr;
    qvVehicleRiderShooter* rider = nullptr;
    ShooterManager* guns = nullptr;
    MeleeManager* blades = nullptr;
    qvShooterMeleeInput* input = nullptr;
    DrawHideMeleeWeapons* stickToggle = nullptr;
    qvDrawHideShooterWeapons* gunToggle = nullptr;
    Animator* animator = nullptr;

    // Builds the ground, the vehicle camera, the car, the character and its camera in turn, and
    // ends with a simulated second, so a test gets a scene that is already running.
    explicit ArmedSeatScene(Door door = Door::Driver, bool withShooterManager = true) {
        RegisterGameLayers();
        GameObject& ground = world.Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        // A box 1 m high centred at y = -0.5 has its top at y = 0, the height the character is
        // placed at.
        ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
        world.scene().Instantiate(VehicleCameraTemplate());
        car = &world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        assistant = car->GetComponent<qvCarAssistant>();
        // The sign picks the door and the facing: for the driver it is -1, so the character stands
        // at x = -1.5 with a yaw of 90, looking along +x at the car; the passenger mirrors that at
        // x = 1.5 with -90.
        float side = door == Door::Driver ? -1.0f : 1.0f;
        player = &world.scene().Instantiate(ArmedCharacterTemplate(), {side * 1.5f, 0, 0.05f},
                                            Quat::Euler(0, -side * 90, 0));
        animator = player->GetComponent<Animator>();
        AnimatorController c = CharacterAnimatorController();
        bool turn = false;
        // The parameter is added only if the controller lacks it, so the name does not end up in
        // the list twice. The change is made on the local copy, which is then handed to the
        // animator.
        for (const AnimatorParameter& p : c.parameters) turn |= p.name == "RotationMagnitude";
        if (!turn) c.AddFloat("RotationMagnitude");
        animator->SetController(c);
        // Removed ahead of the simulated second, so the rider goes through its start without a
        // shooter manager.
        if (!withShooterManager) world.scene().Destroy(*player->GetComponent<ShooterManager>());
        rider = player->GetComponent<qvVehicleRiderShooter>();
        guns = player->GetComponent<ShooterManager>();
        blades = player->GetComponent<MeleeManager>();
        input = player->GetComponent<qvShooterMeleeInput>();
        stickToggle = player->GetComponent<DrawHideMeleeWeapons>();
        gunToggle = player->GetComponent<qvDrawHideShooterWeapons>();
        CreateCharacterCamera(world.scene(), *player);
        world.Simulate(1.0f);  // the car settles, the triggers and riders start
    }

    bool Until(State s, float seconds) { return test::StepUntil(world, *rider, s, seconds); }
    bool GetIn() { return test::TapIn(world, *rider); }
    bool GetOut() { return test::TapOut(world, *rider); }
    // Takes the first seat of the first entry as the driver's, so it depends on the order in which
    // CarTemplate() lists its entries.
    VehicleEntrySeat& DriverSeat() const { return assistant->entryList[0]->seatList[0]; }
    float Weight(AvatarIKGoal g) const { return animator->GetIKPositionWeight(g); }
};

// The shooter manager is optional: HasWeapon() has to answer false without one, on foot and
// seated, and both ways through the door still have to work.
TEST(ArmedSeat, GettingInWithoutAShooterManagerStillSeatsTheRider) {
    ArmedSeatScene s(Door::Driver, false);
    EXPECT_EQ(s.rider->shooterManager.get(), nullptr);
    EXPECT_FALSE(s.rider->HasWeapon());
    ASSERT_TRUE(s.GetIn());
    s.world.Simulate(0.5f);
    EXPECT_FALSE(s.rider->HasWeapon());
    ASSERT_TRUE(s.GetOut());
}

// Runs each case through the same round: set the locks, board, check the locks in the seat, leave,
// check them again. The third case tells restoring apart from unlocking, since strikes that were
// locked before boarding have to be locked afterwards too.
TEST(ArmedSeat, SeatedTheStrikesAndDrawsAreLockedAndEveryLockComesBackAsItWas) {
    enum class Leave { Door, Ragdoll };
    struct Case {
        const char* what;
        bool lockShooterWeaponsOnBoard;
        bool meleeLockedBefore;  // and the stick's toggle
        Leave leave;
    };
    const Case cases[] = {
        {"guns free on board", false, false, Leave::Door},
        {"guns locked on board", true, false, Leave::Door},
        {"strikes already locked before", false, true, Leave::Door},
        {"thrown out as a ragdoll", true, false, Leave::Ragdoll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArmedSeatScene s;
        s.rider->lockShooterWeaponsOnBoard = c.lockShooterWeaponsOnBoard;
        s.input->SetLockMeleeInput(c.meleeLockedBefore);
        s.stickToggle->SetLockDrawHideInput(c.meleeLockedBefore);
        // Looked up before boarding and kept, because this object is switched off in the seat when
        // the guns are locked.
        GameObject& throwing = s.player->GetComponentInChildren<ThrowManager>(true)->gameObject();
        ASSERT_TRUE(s.GetIn());
        s.world.Simulate(0.3f);
        // Strikes and the stick are locked in every case; the gun input, the gun toggle and the
        // throwing object follow the rider's option alone.
        EXPECT_TRUE(s.input->lockMeleeInput);
        EXPECT_TRUE(s.stickToggle->lockDrawHideInput);
        EXPECT_EQ(s.input->lockShooterInput, c.lockShooterWeaponsOnBoard);
        EXPECT_EQ(s.gunToggle->lockDrawHideInput, c.lockShooterWeaponsOnBoard);
        EXPECT_EQ(throwing.activeSelf(), !c.lockShooterWeaponsOnBoard);
        if (c.leave == Leave::Door) {
            ASSERT_TRUE(s.GetOut());
        } else {
            // This way out needs no key and no frames: the state is asserted to be None directly
            // after the call.
            Damage d;
            d.damageValue = 1;
            d.activeRagdoll = true;
            s.rider->ExitByRagdoll(d, {1, 0, 0}, 2);
            ASSERT_TRUE(s.rider->IsRidingStateNone());
        }
        EXPECT_EQ(s.input->lockMeleeInput, c.meleeLockedBefore);
        EXPECT_EQ(s.stickToggle->lockDrawHideInput, c.meleeLockedBefore);
        EXPECT_FALSE(s.input->lockShooterInput);
        EXPECT_FALSE(s.gunToggle->lockDrawHideInput);
        EXPECT_TRUE(throwing.activeSelf());
        // The hands go back to the shooter as well: both IK switches on, and no seated adjust
        // state left behind for use on foot.
        EXPECT_TRUE(s.guns->useLeftIK);
        EXPECT_TRUE(s.guns->useRightIK);
        EXPECT_TRUE(s.input->customIKAdjustState().empty());
    }
}

TEST(ArmedSeat, GettingInPutsAwayDrawnWeaponsUnlessToldNotTo) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden on entering" : "kept in hand");
        ArmedSeatScene s;
        s.rider->hideWeaponsWhenEnter = hide;
        // Passing true makes the draw take hold at once, as HasWeapon() is asserted with no frame
        // in between.
        s.gunToggle->DrawWeapons(true);
        s.stickToggle->DrawWeapons(true);
        ASSERT_TRUE(s.rider->HasWeapon());
        ASSERT_TRUE(s.GetIn());
        EXPECT_EQ(s.gunToggle->isDrawn(), !hide);
        EXPECT_EQ(s.stickToggle->isDrawn(), !hide);
        EXPECT_EQ(s.rider->HasWeapon(), !hide);
    }
}

// The adjust state follows what is in the hand and not the seat alone: empty with no gun,
// "CarRiding" with one, "CarRidingAiming" while aiming, and empty again once the gun is put away.
TEST(ArmedSeat, AGunInHandHoldsTheSeatedShootersAdjustState) {
    ArmedSeatScene s;
    s.rider->hideWeaponsWhenEnter = false;
    ASSERT_TRUE(s.GetIn());
    s.world.Step(2);
    EXPECT_TRUE(s.input->customIKAdjustState().empty()) << "nothing in hand";
    s.gunToggle->DrawWeapons(true);
    s.world.Step(2);
    EXPECT_EQ(s.input->customIKAdjustState(), "CarRiding");
    EXPECT_EQ(s.guns->currentIKAdjustState()->name, "CarRiding");
    s.input->isAiming = true;  // what the aim button sets
    // Runs the rider's update alone, so no other component gets a turn to change isAiming before
    // the rider reads it.
    s.rider->Update();
    EXPECT_EQ(s.input->customIKAdjustState(), "CarRidingAiming");
    s.input->isAiming = false;
    s.gunToggle->HideWeapons(true);
    s.world.Step(2);
    EXPECT_TRUE(s.input->customIKAdjustState().empty());
}

// The difference between look and body is first brought into the half turn either side of zero,
// then clamped. 10 - 350 = -340 becomes 20 and is kept; 200 becomes -160 and is held at -80.
// Exactly 180 counts as a turn to the right and gives 80. Clamping first would send the first case
// to the wrong side.
TEST(ArmedSeat, TheUpperBodyTurnIsTheShortWayToTheLookWithinTheHeadLimits) {
    struct Case {
        float lookYaw, bodyYaw, turn;
    };
    const Case cases[] = {
        {10, 350, 20},   // across north: 20 right, not 340 left (which would clamp to -80)
        {350, 10, -20},  // and back
        {30, 0, 30},    {0, 0, 0},     {200, 0, -80},  // behind on the left: held at the limit
        {90, 0, 80},    {270, 0, -80}, {180, 0, 80},   // straight behind: the right way round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lookYaw << " from " << c.bodyYaw);
        EXPECT_FLOAT_EQ(qvVehicleRiderShooter::HeadTurn(c.lookYaw, c.bodyYaw, -80, 80), c.turn);
    }
}

TEST(ArmedSeat, APassengersAimIsHeldWithinTheHorizontalLimits) {
    ArmedSeatScene s(Door::Passenger);
    ASSERT_TRUE(s.GetIn());
    EXPECT_EQ(s.rider->VehicleRidingModeState(), VehicleRidingMode::Riding);
    HeadTrack* head = s.player->GetComponent<HeadTrack>();
    // The limits differ in size, so mixing up left and right would show: 120 is held at 70 and
    // -100 at -60.
    head->minHorizontalAngle = -60;
    head->maxHorizontalAngle = 70;
    // A view of its own for the head to follow, turned about the seat.
    GameObject& eye = s.world.Create("Eye");
    auto& view = eye.AddComponent<ThirdPersonCamera>();
    // Switched off so that the component does not place the object itself; each case below sets
    // the pose.
    view.SetEnabled(false);
    head->camera = &view;
    struct Case {
        const char* what;
        float yaw;  // of the view, against the car's
        float turn;
    };
    const Case cases[] = {
        {"ahead", 0, 0},
        {"a little right", 25, 25},
        {"out of the right window and beyond", 120, 70},
        {"across the driver", -100, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 head0 = s.rider->HeadPoint();
        // The case's yaw is added to the car's own heading, so the expected turn holds even if the
        // car has settled slightly rotated.
        Quaternion look = Quat::Euler(0, s.car->transform().eulerAngles().y + c.yaw, 0);
        // Stands the view 2 m behind the head along its own line of sight, so that it looks
        // through the head whatever the yaw. The head point is read again for each case because
        // the body turns between them.
        eye.transform().SetPositionAndRotation(head0 - look * Vector3(0, 0, 2), look);
        s.world.Step(2);
        EXPECT_NEAR(s.rider->RotationMagnitude(), c.turn, 1.0f);
    }
}

// While the character reloads or draws, its own animation needs the hands, so the rider has to
// keep away from the hand weights and the shooter's IK switches. The test plants values there,
// runs one frame and checks that they survived, while the foot weight was rewritten.
TEST(ArmedSeat, WhileReloadingOrDrawingTheHandsAreLeftAloneButTheFeetArePosed) {
    enum class Busy { Reloading, Drawing };
    for (Busy busy : {Busy::Reloading, Busy::Drawing}) {
        SCOPED_TRACE(busy == Busy::Reloading ? "reloading" : "drawing the stick");
        ArmedSeatScene s;
        s.rider->hideWeaponsWhenEnter = false;
        s.gunToggle->DrawWeapons(true);
        ASSERT_TRUE(s.GetIn());
        s.world.Step(2);
        if (busy == Busy::Reloading) {
            // Lowered to make room for a reload, which the next line requires to have begun.
            s.guns->rightWeapon->ammo = 1;
            ASSERT_TRUE(s.guns->Reload());
        } else {
            // Called without true, unlike the gun's draw above, so that the draw takes time and is
            // still going on in the frame under test.
            ASSERT_TRUE(s.stickToggle->DrawWeapons());
        }
        // Marks the rider must not touch, and one on a foot it must overwrite.
        s.guns->useLeftIK = false;
        s.guns->useRightIK = false;
        // The two hands get different values, neither of them 0 or 1, so that a weight written by
        // the rider or copied from one hand to the other would show.
        s.animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
        s.animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.25f);
        s.animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 0.5f);
        s.world.Step();
        // Guards the checks that follow: if the action were already over, untouched hands would
        // prove nothing about being busy.
        ASSERT_TRUE(s.input->isReloading() || s.input->isEquipping());
        EXPECT_FALSE(s.guns->useLeftIK);
        EXPECT_FALSE(s.guns->useRightIK);
        EXPECT_FLOAT_EQ(s.Weight(AvatarIKGoal::LeftHand), 0.5f);
        EXPECT_FLOAT_EQ(s.Weight(AvatarIKGoal::RightHand), 0.25f);
        // The seat has no pedal targets: the feet are let go to the animation.
        EXPECT_FLOAT_EQ(s.Weight(AvatarIKGoal::LeftFoot), 0);
    }
}

TEST(ArmedSeat, SteeringHardWithAGunInHandTakesBothHandsFromTheShooterUntilTheWheelIsStraight) {
    ArmedSeatScene s;
    s.rider->hideWeaponsWhenEnter = false;
    s.gunToggle->DrawWeapons(true);
    ASSERT_TRUE(s.GetIn());
    s.world.Step(2);
    EXPECT_TRUE(s.guns->useLeftIK);
    EXPECT_TRUE(s.guns->useRightIK);
    s.world.input().SetAxis("Horizontal", 1);
    s.world.Step(2);
    CarController* car = s.car->GetComponent<CarController>();
    // Makes sure the full steering input has reached the car before the hands are judged by it.
    ASSERT_FLOAT_EQ(car->steerInput, 1);
    EXPECT_FALSE(s.guns->useLeftIK);
    EXPECT_FALSE(s.guns->useRightIK);
    s.world.input().SetAxis("Horizontal", 0);
    s.world.Step(2);
    EXPECT_TRUE(s.guns->useLeftIK);
    EXPECT_TRUE(s.guns->useRightIK);
    // Without a gun the wheel turns with the shooter's switches left as they are.
    s.gunToggle->HideWeapons(true);
    // Full steering the other way with empty hands: the switch stays on, so steering by itself is
    // not what takes the hands from the shooter.
    s.world.input().SetAxis("Horizontal", -1);
    s.world.Step(2);
    EXPECT_TRUE(s.guns->useLeftIK);
    s.world.input().SetAxis("Horizontal", 0);
}

TEST(ArmedSeat, ADriverLockedFromShootingKeepsTheFreeHandOnTheWheelWhileAShotGoes) {
    ArmedSeatScene s;
    s.rider->hideWeaponsWhenEnter = false;
    s.rider->lockShooterWeaponsOnBoard = true;
    s.gunToggle->DrawWeapons(true);
    ASSERT_TRUE(s.GetIn());
    s.world.Step(2);
    Vector3 ahead = s.car->transform().forward();
    // Fires through the manager itself, because the rider's option has locked the shooter input.
    // The point passed lies 3 m in front of the head, along the car.
    ASSERT_TRUE(s.guns->Shoot(s.rider->HeadPoint() + ahead * 3.0f, ahead));
    // A single frame, so that the shot is still under way when the hands are read.
    s.world.Step();
    ASSERT_TRUE(s.guns->isShooting());
    Transform* wheel = s.DriverSeat().ikLeftHand.get();
    EXPECT_FLOAT_EQ(s.Weight(AvatarIKGoal::LeftHand), 1);
    // Full weight alone would not show where the hand goes, so its target must also lie within 1
    // cm of the seat's left-hand point.
    EXPECT_LT(Vec3::Distance(s.animator->GetIKPosition(AvatarIKGoal::LeftHand), wheel->position()),
              0.01f);
    EXPECT_FLOAT_EQ(s.Weight(AvatarIKGoal::RightHand), 0) << "the gun hand is the shooter's";
}

}  // namespace
}  // namespace sawari
