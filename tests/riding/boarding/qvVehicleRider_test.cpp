/*
 * Takes a character through whole car rides, using the game's own car, character and camera
 * templates. Most tests build a CarRiderScene, which leaves the player standing at the driver's
 * door, then tap E to get in or Q to get out and step the world until the rider's state changes.
 * What they check is the agreement between the rider, the seat, the character controller and the
 * animator at each stage. The later tests cover what surrounds a ride: the cameras, a character
 * pushing at a parked car, and changing straight to a motorcycle.
 */
#include "riding/boarding/qvVehicleRider.h"
#include "game/content/SharedPrefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/characters/CharacterTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "game/world/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Inventory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/boarding/SeatSteps.h"
#include "riding/boarding/qvCarAssistant.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using State = VehicleRidingState;

// The hatchback at the origin on two slabs of ground (the left one, under the driver's exit,
// can be taken away) and the player's character at the driver's door, facing the car.
struct CarRiderScene {
    // Owns every object in the scene; the pointers below only borrow from it and must not be used
    // once the scene is gone.
    test::TestWorld world;
    GameObject* car = nullptr;
    qvCarAssistant* assistant = nullptr;
    GameObject* player = nullptr;
    qvVehicleRider* rider = nullptr;
    qvThirdPersonController* cc = nullptr;
    GameObject* leftSlab = nullptr;

    // The order matters: the layers are registered before any template is instantiated, and the
    // simulated second comes last so that everything is in place when the components start.
    CarRiderScene() {
        RegisterGameLayers();
        // Both slabs have their top at y = 0 and meet at x = -0.95: this one runs from 24.05 - 25,
        // the left one ends at -25.95 + 25. The player at x = -1.5 therefore stands on the left
        // slab.
        Slab("Ground", {24.05f, -0.5f, 0}, {50, 1, 100});
        leftSlab = &Slab("LeftGround", {-25.95f, -0.5f, 0}, {50, 1, 100}).gameObject();
        world.scene().Instantiate(VehicleCameraTemplate());
        // Placed 2 cm above the ground and left to drop onto its wheels during the simulated
        // second.
        car = &world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
        assistant = car->GetComponent<qvCarAssistant>();
        // A yaw of 90 degrees turns the character toward +X, from the car's left side to its door.
        player = &world.scene().Instantiate(CharacterTemplate(), {-1.5f, 0, 0.05f},
                                            Quat::Euler(0, 90, 0));
        rider = player->GetComponent<qvVehicleRider>();
        cc = player->GetComponent<qvThirdPersonController>();
        CreateCharacterCamera(world.scene(), *player);
        world.Simulate(1.0f);  // the car settles, the triggers and riders start
    }

    // The position is the middle of the box, not its top. It also serves to put up the wall in the
    // blocked exit test.
    BoxCollider& Slab(const std::string& name, const Vector3& at, const Vector3& size) {
        GameObject& g = world.Create(name);
        g.transform().SetPosition(at);
        auto& box = g.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    VehicleEntrySeat& DriverSeat() const { return assistant->entryList[0]->seatList[0]; }

    bool Until(State s, float seconds) { return test::StepUntil(world, *rider, s, seconds); }
    bool GetIn() { return test::TapIn(world, *rider); }
    bool GetOut() { return test::TapOut(world, *rider); }
};

TEST(VehicleRider, GettingInFollowsTheSeatPathAndEndsOnTheSeat) {
    CarRiderScene s;
    ASSERT_TRUE(s.rider->IsAvailable());
    // Taps the key directly instead of calling GetIn, because the position is needed from each
    // frame on the way in.
    s.world.input().TapKey("E");
    std::vector<Vector3> path;
    // The limit of 300 frames turns an entry that never finishes into a failed assertion rather
    // than an endless loop.
    for (int i = 0; i < 300 && s.rider->VehicleRiderState() != State::Riding; ++i) {
        s.world.Step();
        // Only frames in the Enter state are kept, so path.front() is where the animation begins
        // and not where the player stood when the key was tapped.
        if (s.rider->VehicleRiderState() == State::Enter)
            path.push_back(s.player->transform().position());
    }
    ASSERT_EQ(s.rider->VehicleRiderState(), State::Riding);
    ASSERT_GT(path.size(), 30u) << "the enter animation plays for over half a second";
    Transform& seat = *s.DriverSeat().seat;
    // The first frames start at the door (the path's first point), the last is on the seat.
    Vector3 door = s.car->transform().TransformPoint(s.DriverSeat().spline.GetPoint(0));
    EXPECT_LT(Vec3::Distance(path.front(), door), 0.1f);
    EXPECT_LT(Vec3::Distance(path.back(), seat.position()), 0.01f);
    EXPECT_LT(Vec3::Distance(s.player->transform().position(), seat.position()), 0.01f);
    // Being a child of the seat is what carries the rider along when the car moves.
    EXPECT_EQ(s.player->transform().parent(), &seat);
    EXPECT_EQ(s.DriverSeat().seatState, VehicleSeatState::Occupied);
    EXPECT_EQ(s.rider->VehicleRidingModeState(), VehicleRidingMode::Driving);
    Animator& a = *s.player->GetComponent<Animator>();
    // The animator holds its own copy of the rider's state, the state as an integer and the riding
    // mode as a float, so both are checked against the rider.
    EXPECT_EQ(a.GetInteger("VehicleRiderState"), static_cast<int>(State::Riding));
    EXPECT_FLOAT_EQ(a.GetFloat("VehicleRidingMode"),
                    static_cast<float>(VehicleRidingMode::Driving));
    EXPECT_TRUE(s.cc->IsVehicleRiderOnAction());
    EXPECT_EQ(s.cc->RidingVehicleType(), static_cast<int>(qvVehicleAssistant::VehicleType::Car));
    // The motor leaves the riding capsule alone while seated.
    s.world.Simulate(0.5f);
    // Checked again after half a second of frames, since a motor that resizes the capsule would do
    // so only as it updates.
    EXPECT_FLOAT_EQ(s.cc->_capsuleCollider->height(), s.rider->ridingCapsuleColliderHeight);
    // Hands on the wheel.
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    // Full weight alone would not show where the hand goes, so the goal is also compared with the
    // seat's own hand marker.
    EXPECT_LT(Vec3::Distance(a.GetIKPosition(AvatarIKGoal::LeftHand),
                             s.DriverSeat().ikLeftHand->position()),
              1e-4f);
}

// A seat whose path was never set is matched straight from the door to the seat: it used to
// "follow" the unset path (one point at car-local (0, 1, 0)) and jump into the middle of the
// car, 1 m up, as the enter animation began.
TEST(VehicleRider, ASeatWithoutItsOwnPathIsMatchedStraightToTheSeat) {
    CarRiderScene s;
    // Replaces the template's path with a default one before the key is tapped, so the whole entry
    // runs without a path.
    s.DriverSeat().spline = qvCatmullRom{};
    const Vector3 unset = s.car->transform().TransformPoint({0, 1, 0});
    Vector3 last = s.player->transform().position();
    // worstStep covers every frame from the key tap on, while closestToUnset looks at the Enter
    // state only. Its 100 is just a start value larger than any distance met here.
    float worstStep = 0, closestToUnset = 100;
    s.world.input().TapKey("E");
    for (int i = 0; i < 300 && s.rider->VehicleRiderState() != State::Riding; ++i) {
        s.world.Step();
        Vector3 now = s.player->transform().position();
        worstStep = std::max(worstStep, Vec3::Distance(now, last));
        if (s.rider->VehicleRiderState() == State::Enter)
            closestToUnset = std::min(closestToUnset, Vec3::Distance(now, unset));
        last = now;
    }
    ASSERT_EQ(s.rider->VehicleRiderState(), State::Riding);
    // A jump from the starting place, 1.5 m to the side, to the unset point 1 m up would be about
    // 1.8 m in one frame, far over this limit.
    EXPECT_LT(worstStep, 0.1f) << "m in one frame";
    EXPECT_GT(closestToUnset, 0.3f) << "m from the unset path's point";
    EXPECT_LT(Vec3::Distance(s.player->transform().position(), s.DriverSeat().seat->position()),
              0.01f);
}

TEST(VehicleRider, RefusedExitsLeaveTheRiderSeated) {
    enum class Why { Speed, Blocked, NoGround };
    struct Case {
        Why why;
        const char* logged;
    };
    const Case cases[] = {
        {Why::Speed, "[Tarn-CarRider]The current speed exeeds the maxGetOffVehicleSpeed"},
        {Why::Blocked, "[Tarn-VehicleRider]There is an obstacle on the Exit point"},
        {Why::NoGround, "[Tarn-VehicleRider]There is no ground detected"},
    };
    // Each case gets a new scene, because the wall, the missing ground or the forced speed would
    // otherwise carry over into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        CarRiderScene s;
        ASSERT_TRUE(s.GetIn());
        Transform& exit = *s.assistant->entryList[0]->exitCheckPoint;
        if (c.why == Why::Blocked) {
            // The box reaches from 0.4 m outside the exit point up to it, 2 m high from the
            // point's level and 1.5 m to either side, so it fills the space where the character
            // would stand.
            s.Slab("Wall", exit.position() + Vector3(-0.2f, 1, 0), {0.4f, 2, 3});
        } else if (c.why == Why::NoGround) {
            // Only the ground left of x = -0.95 goes, so the car keeps the slab under its middle.
            s.leftSlab->SetActive(false);
        }
        for (int i = 0; i < 30; ++i) {
            // The speed is set again in every frame; set once, it could fall below the limit
            // before the exit is tried.
            if (c.why == Why::Speed) {
                // 3 m/s: above the car's exit speed (1) and below the throw-out speed (5).
                s.assistant->rb->SetVelocity(s.car->transform().forward() * 3.0f);
            }
            // Ten frames pass before the tap and twenty steps follow from it, so an exit that was
            // wrongly allowed has time to show.
            if (i == 10) s.world.input().TapKey("Q");
            s.world.Step();
        }
        EXPECT_TRUE(s.world.Logged(c.logged));
        EXPECT_EQ(s.rider->VehicleRiderState(), State::Riding);
        EXPECT_TRUE(s.rider->isOnAction);
        EXPECT_EQ(s.player->transform().parent(), s.DriverSeat().seat.get());
        EXPECT_EQ(s.DriverSeat().seatState, VehicleSeatState::Occupied);
        // This tells a refused exit from a throw-out, which sets the interrupted flag.
        EXPECT_FALSE(s.rider->HasInterrupted());
    }
}

TEST(VehicleRider, ExitAtThrowOutSpeedIsARagdollExit) {
    CarRiderScene s;
    ASSERT_TRUE(s.GetIn());
    for (int i = 0; i < 12; ++i) {
        // 6 m/s is over the throw-out speed of 5, where 3 m/s in the refusal test lay between the
        // two limits.
        s.assistant->rb->SetVelocity(s.car->transform().forward() * 6.0f);
        // Tapped in the eleventh of twelve frames, so the rider must be off the seat within two
        // steps, with no time for an exit animation.
        if (i == 10) s.world.input().TapKey("Q");
        s.world.Step();
    }
    EXPECT_EQ(s.rider->VehicleRiderState(), State::None);
    EXPECT_TRUE(s.rider->HasInterrupted());
    EXPECT_EQ(s.player->transform().parent(), nullptr);
    EXPECT_EQ(s.DriverSeat().seatState, VehicleSeatState::None);
    // The flag stays set after the throw-out until the next ride, and the freed seat can be taken
    // again.
    ASSERT_TRUE(s.GetIn());
    EXPECT_FALSE(s.rider->HasInterrupted()) << "cleared once seated again";
}

TEST(VehicleRider, ARideRestoresEverySavedSetting) {
    CarRiderScene s;
    struct Settings {
        float capsuleHeight;
        Vector3 capsuleCenter;
        bool capsuleOn, gravity, kinematic;
        bool lockAll, lockBasic, lockMove, lockCamera;
        bool lockMovement, lockRotation, lockSpeed, noGroundCheck, noAnimations;
        float freeWeight, strafeWeight, aimWeight;
        float animationSpeed;
    };
    auto read = [&] {
        CapsuleCollider& c = *s.cc->_capsuleCollider;
        Rigidbody& rb = *s.cc->_rigidbody;
        auto& in = *s.player->GetComponent<qvThirdPersonInput>();
        auto& h = *s.player->GetComponent<HeadTrack>();
        // The values are matched to the fields by position alone, and neighbouring bools can be
        // swapped without an error, so keep this list in the order of the struct. A new field also
        // needs its own comparison below.
        return Settings{c.height(),
                        c.center(),
                        c.enabled(),
                        rb.useGravity,
                        rb.isKinematic,
                        in.lockInput,
                        in.lockBasicInput,
                        in.lockMoveInput,
                        in.lockCameraInput,
                        s.cc->lockMovement,
                        s.cc->lockRotation,
                        s.cc->lockSpeed,
                        s.cc->disableCheckGround,
                        s.cc->disableAnimations,
                        h.freeBodyWeight,
                        h.strafeBodyWeight,
                        h.aimingBodyWeight,
                        s.rider->AnimationSpeed()};
    };
    Settings before = read();
    ASSERT_TRUE(s.GetIn());
    // Shows that the ride really changes settings; if it changed none, the comparisons after
    // getting out would pass without proving anything.
    Settings seated = read();
    EXPECT_FLOAT_EQ(seated.capsuleHeight, 0.9f);
    EXPECT_TRUE(seated.kinematic);
    EXPECT_FLOAT_EQ(seated.freeWeight, 0);
    ASSERT_TRUE(s.GetOut());
    // One more frame is run so that the settings are read after a normal update on foot, not in
    // the very frame the exit ends.
    s.world.Step();
    Settings after = read();
    EXPECT_FLOAT_EQ(after.capsuleHeight, before.capsuleHeight);
    EXPECT_EQ(after.capsuleCenter, before.capsuleCenter);
    EXPECT_EQ(after.capsuleOn, before.capsuleOn);
    EXPECT_EQ(after.gravity, before.gravity);
    EXPECT_EQ(after.kinematic, before.kinematic);
    EXPECT_EQ(after.lockAll, before.lockAll);
    EXPECT_EQ(after.lockBasic, before.lockBasic);
    EXPECT_EQ(after.lockMove, before.lockMove);
    EXPECT_EQ(after.lockCamera, before.lockCamera);
    EXPECT_EQ(after.lockMovement, before.lockMovement);
    EXPECT_EQ(after.lockRotation, before.lockRotation);
    EXPECT_EQ(after.lockSpeed, before.lockSpeed);
    EXPECT_EQ(after.noGroundCheck, before.noGroundCheck);
    EXPECT_EQ(after.noAnimations, before.noAnimations);
    EXPECT_FLOAT_EQ(after.freeWeight, before.freeWeight);
    EXPECT_FLOAT_EQ(after.strafeWeight, before.strafeWeight);
    EXPECT_FLOAT_EQ(after.aimWeight, before.aimWeight);
    EXPECT_FLOAT_EQ(after.animationSpeed, before.animationSpeed);
    // Out on the ground at the exit point, the seat free, nobody at the wheel.
    EXPECT_EQ(s.player->transform().parent(), nullptr);
    // The path walked backward ends where it began, at the door, on the ground.
    Vector3 door = s.car->transform().TransformPoint(s.DriverSeat().spline.GetPoint(0));
    // The place is compared with the door but the height with exitPosition: the character ends at
    // the door, level with the exit point.
    EXPECT_LT(Vec3::Distance(s.player->transform().position(), door), 0.05f);
    EXPECT_NEAR(s.player->transform().position().y, s.rider->exitPosition.y, 0.05f);
    EXPECT_EQ(s.DriverSeat().seatState, VehicleSeatState::None);
    EXPECT_EQ(s.rider->VehicleRidingModeState(), VehicleRidingMode::None);
    EXPECT_FALSE(s.cc->IsVehicleRiderOnAction());
    EXPECT_EQ(s.cc->RidingVehicleType(), 0);
}

// The inventory preview camera is found by the inventory component, whatever its object is
// called: seated it takes the seat's pose, standing outside it is back where it was.
TEST(VehicleRider, TheInventoryCameraIsFoundByItsComponent) {
    // Built by hand because the bag and its camera are to be on the player before the first
    // simulated second, which the constructor of CarRiderScene already runs.
    test::TestWorld world;
    RegisterGameLayers();
    world.CreateGround(200);
    world.scene().Instantiate(VehicleCameraTemplate());
    GameObject& car = world.scene().Instantiate(CarTemplate(), {0, 0.02f, 0}, Quat::identity);
    VehicleEntrySeat& seat = car.GetComponent<qvCarAssistant>()->entryList[0]->seatList[0];
    // Chosen to differ from the preview camera's own place in every coordinate, so neither check
    // below can pass by chance.
    seat.inventoryCameraLocalPosition = {0, 0.5f, 2};
    GameObject& player =
        world.scene().Instantiate(CharacterTemplate(), {-1.5f, 0, 0.05f}, Quat::Euler(0, 90, 0));
    GameObject& bag = world.Create("Bag", &player.transform());
    // Neither object's name mentions the inventory, so a lookup by name would find nothing; this
    // component is the only clue.
    bag.AddComponent<Inventory>();
    GameObject& eye = world.Create("PreviewCamera", &bag.transform());
    eye.transform().SetLocalPosition({0.2f, 1.1f, 1.5f});
    eye.AddComponent<Camera>();
    CreateCharacterCamera(world.scene(), player);
    world.Simulate(1.0f);
    auto& rider = *player.GetComponent<qvVehicleRider>();
    ASSERT_TRUE(test::TapIn(world, rider));
    EXPECT_LT(Vec3::Distance(eye.transform().localPosition(), seat.inventoryCameraLocalPosition),
              1e-5f);
    ASSERT_TRUE(test::TapOut(world, rider));
    EXPECT_LT(Vec3::Distance(eye.transform().localPosition(), {0.2f, 1.1f, 1.5f}), 1e-5f);
}

// Out of the car, the on-foot camera is behind the character as it stands up, so the first
// push forward walks away from the door. It used to come back where it was before the ride,
// in front of the character, and walk it back into the door (0.09 m closer in 2 s).
TEST(VehicleRider, GettingOutTheCameraIsBehindTheCharacter) {
    CarRiderScene s;
    auto& camera = *s.player->GetComponent<qvThirdPersonInput>()->tpCamera;
    ASSERT_TRUE(s.GetIn());
    ASSERT_TRUE(s.GetOut());
    float facing = s.player->transform().eulerAngles().y;
    // DeltaAngle takes the short way round the circle: 359 and 1 are 2 degrees apart, not 358.
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(camera.yaw(), facing)), 10) << "degrees off behind";
    // This is the car's origin, so both distances are measured from the middle of the car.
    Vector3 door = s.car->transform().position();
    float before = Vec3::Distance(s.player->transform().position(), door);
    // No direction is given beyond "forward", so where the character goes depends on the camera's
    // yaw just checked.
    s.world.input().SetAxis("Vertical", 1);
    s.world.Simulate(2);
    EXPECT_GT(Vec3::Distance(s.player->transform().position(), door), before + 1)
        << "m walked away from the car";
}

// A parked car, its brakes held, is not shoved aside by a character walking into its side.
// It used to slide 0.24 m in 3 s.
TEST(VehicleRider, AParkedCarIsNotShovedByAWalkingCharacter) {
    CarRiderScene s;
    Vector3 parked = s.car->transform().position();
    // The player already faces the car's side, so pushing forward walks straight into it.
    s.world.input().SetAxis("Vertical", 1);
    s.world.Simulate(3);
    // The two bounds prove that contact took place: from x = -1.5 the character has to come past
    // -1.3 yet stay outside -0.8. Without them an unmoved car would prove little.
    EXPECT_LT(s.player->transform().position().x, -0.8f) << "stopped at the car's side";
    EXPECT_GT(s.player->transform().position().x, -1.3f) << "walked up against it";
    Vector3 moved = s.car->transform().position() - parked;
    // Only sliding over the ground counts, so the car's movement on its suspension is left out.
    moved.y = 0;
    EXPECT_LT(Vec3::Magnitude(moved), 0.01f) << "m the car was shoved";
}

TEST(VehicleRider, LeavesTheCarSeatStraightForTheMotorcycle) {
    CarRiderScene s;
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    GameObject& bike = s.world.scene().Instantiate(MotorcycleTemplate(grounds.data), {-5, 0.05f, 0},
                                                   Quat::identity);
    auto* bikeRider = s.player->GetComponent<qvMotorcycleRiderBasic>();
    // Both riders listen to the same key, so the motorcycle's side is silenced until the player
    // sits in the car.
    bikeRider->enterInput.useInput = false;  // the car first
    s.world.Simulate(0.5f);
    ASSERT_TRUE(s.GetIn());
    bikeRider->enterInput.useInput = true;
    s.world.input().TapKey("E");
    s.world.Step();
    // A single step is enough to give up the car: the seat is free and the rider marked as
    // interrupted, as in a throw-out, while the motorcycle's side has already begun mounting.
    EXPECT_EQ(s.rider->VehicleRiderState(), State::None);
    EXPECT_TRUE(s.rider->HasInterrupted());
    EXPECT_FALSE(s.rider->isOnAction);
    EXPECT_EQ(s.DriverSeat().seatState, VehicleSeatState::None);
    EXPECT_EQ(bikeRider->riderState, 2);
    bool mounted = false;
    // Mounting takes longer than leaving the seat, so it gets up to 300 frames of its own.
    for (int i = 0; i < 300 && !mounted; ++i) {
        s.world.Step();
        mounted = bikeRider->riderState == MotorcycleRiderState::Riding;
    }
    EXPECT_TRUE(mounted);
    // The root above the player is now the motorcycle, so the player is no longer attached to the
    // car.
    EXPECT_EQ(s.player->transform().root().gameObject().name(), bike.name());

    // Without leave, the enter button in the car does nothing on the motorcycle's side.
    CarRiderScene t;
    GameObject& bike2 = t.world.scene().Instantiate(MotorcycleTemplate(grounds.data),
                                                    {-5, 0.05f, 0}, Quat::identity);
    (void)bike2;
    auto* other = t.player->GetComponent<qvMotorcycleRiderBasic>();
    other->enterInput.useInput = false;
    t.world.Simulate(0.5f);
    ASSERT_TRUE(t.GetIn());
    other->enterInput.useInput = true;
    // The one difference from the first half; the key is live for the motorcycle again, so only
    // this setting can hold it back.
    other->allowFromVehicleRider = false;
    t.world.input().TapKey("E");
    // Runs well past the single step in which the change took place above, so a late start would
    // be caught too.
    t.world.Simulate(0.5f);
    EXPECT_EQ(t.rider->VehicleRiderState(), State::Riding);
    EXPECT_EQ(other->riderState, 0);
}

}  // namespace
}  // namespace sawari
