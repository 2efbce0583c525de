/*
 * Drives the vehicle camera in a simulated world, where a plain box stands in for the car and
 * carries a seat pivot and an outside pivot. Each test hands the camera its mode data through
 * Give, which calls SetMainTarget, then feeds it keys, buttons or axes and steps the world. The
 * results are read back from the camera's mode, its look angles, its parent transform and its
 * position. Settings used while the target is being set must come before Give, and changes to the
 * mode data after it, because Give creates that data anew.
 */
#include "riding/boarding/qvVehicleCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvInsideModeData.h"
#include "riding/boarding/qvOrbitModeData.h"
#include "riding/boarding/qvOutsideModeData.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

using M = VehicleCameraMode;

class VehicleCameraTest : public ::testing::Test {
protected:
    VehicleCameraTest() {
        GameObject& c = world.Create("VehicleCamera");
        lens = &c.AddComponent<Camera>();
        cam = &c.AddComponent<qvVehicleCamera>();
        cam->localCamera = lens;
        target = &world.Create("Car").transform();
        target->gameObject().SetLayer(9);
        target->gameObject().AddComponent<BoxCollider>().SetSize({1.7f, 1.4f, 3.9f});
        inside = &world.Create("Seat", target).transform();
        inside->SetLocalPosition({-0.4f, 1.2f, 0});
        outside = &world.Create("Outside", target).transform();
        outside->SetLocalPosition({0, 2, -6});
    }
    // A false flag passes null, which is how a test says the camera has no data for that mode;
    // both pivots are passed regardless. The fixture keeps the pointers so that a test can read or
    // change the data after the call.
    void Give(M mode, bool in, bool out, bool orbit) {
        insideData = in ? std::make_shared<qvInsideModeData>() : nullptr;
        outsideData = out ? std::make_shared<qvOutsideModeData>() : nullptr;
        orbitData = orbit ? std::make_shared<qvOrbitModeData>() : nullptr;
        cam->SetMainTarget(target, mode, inside, outside, insideData, outsideData, orbitData);
    }
    Transform& camera() { return lens->transform(); }
    void PressView(bool pad = false) {
        if (pad) {
            world.input().TapButton("Back");
        } else {
            world.input().TapKey("C");
        }
        world.Step(2);
    }

    TestWorld world;
    Camera* lens = nullptr;
    qvVehicleCamera* cam = nullptr;
    Transform* target = nullptr;
    Transform* inside = nullptr;
    Transform* outside = nullptr;
    std::shared_ptr<qvInsideModeData> insideData;
    std::shared_ptr<qvOutsideModeData> outsideData;
    std::shared_ptr<qvOrbitModeData> orbitData;
};

struct CycleCase {
    const char* name;
    bool in, out, orbit;
    // Matters only when out is true: without outside data there is nothing to switch off, so the
    // NoOutside case skips that mode even with true here.
    bool outsideInUse;
    std::vector<M> seen;  // the mode after SetMainTarget and after each press
};

class ViewButton : public VehicleCameraTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ViewButton, CyclesThroughTheModesItHasDataFor) {
    const CycleCase& c = GetParam();
    Give(M::Inside, c.in, c.out, c.orbit);
    if (outsideData) outsideData->useMode = c.outsideInUse;
    std::vector<M> seen{cam->cameraMode};
    // seen[0] is the mode before any press, so a list of four modes means three presses: key, pad
    // button, key.
    for (size_t i = 1; i < c.seen.size(); ++i) {
        PressView(i % 2 == 0);  // the key and the pad's button alike
        seen.push_back(cam->cameraMode);
        Transform* parent = camera().parent();
        // In the two pivot modes the camera hangs under its pivot and moves with the car; in orbit
        // it has no parent and is placed in world space.
        Transform* expected = cam->cameraMode == M::Inside    ? inside
                              : cam->cameraMode == M::Outside ? outside
                                                              : nullptr;
        EXPECT_EQ(parent, expected);
    }
    EXPECT_EQ(seen, c.seen);
}

// The order is inside, outside, orbit and round again, passing over a mode that lacks data or is
// not in use. With a single usable mode a press leads back to that same mode.
INSTANTIATE_TEST_SUITE_P(
    Data, ViewButton,
    ::testing::Values(
        CycleCase{"All", true, true, true, true, {M::Inside, M::Outside, M::Orbit, M::Inside}},
        CycleCase{"NoOutside", true, false, true, true, {M::Inside, M::Orbit, M::Inside}},
        CycleCase{"OutsideOff", true, true, true, false, {M::Inside, M::Orbit, M::Inside}},
        CycleCase{"InsideOnly", true, false, false, true, {M::Inside, M::Inside, M::Inside}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleCameraTest, LockedInputIgnoresTheButtonAndTheLook) {
    Give(M::Inside, true, true, true);
    cam->lockCameraInput = true;
    // The axis stays at 5 through both frames of the press, so the look and the button are tested
    // against the lock together.
    world.input().SetAxis("Mouse X", 5);
    PressView();
    EXPECT_EQ(cam->cameraMode, M::Inside);
    EXPECT_EQ(cam->look.x, 0);
}

TEST_F(VehicleCameraTest, OrbitDistanceStartsHalfwayLessTheNearClip) {
    // Set before Give because the starting distance is worked out as the target is set. The
    // halfway distance is 7, and 7 - 0.3 gives the 6.7 expected below.
    lens->nearClipPlane = 0.3f;
    Give(M::Orbit, false, false, true);
    EXPECT_NEAR(orbitData->distance.current, 6.7f, 1e-5f);
}

TEST_F(VehicleCameraTest, BadConfigurationLeavesTheCameraDetached) {
    cam->debugMode = true;
    // The outside pivot is passed, so the missing data alone causes the refusal. The camera ends
    // in None and does not fall back to inside or orbit, though both have data.
    Give(M::Outside, true, false, true);
    EXPECT_EQ(cam->cameraMode, M::None);
    EXPECT_TRUE(world.Logged("Camera OutsidePivot or OutsideModeData is null"));
}

// The orbit camera's place for a look of (yaw, pitch): behind the car's centre, turned by the
// look (pitch up raises it).
Vector3 OrbitPlace(float yaw, float pitch, float distance) {
    // With distance 6, a look of (90, 0) gives (-6, 1, 0), to the car's left, and (0, 90) gives
    // (0, 7, 0), straight above. The fixed 1 m lift is the height the camera circles around.
    float y = yaw * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
    return Vector3(0, 1, 0) +
           Vector3(-std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)) * distance;
}

struct LookCase {
    const char* name;
    const char* axis;
    float value;  // per frame
    int frames;
    float yaw, pitch;  // where the look ends, degrees
};

class OrbitLook : public VehicleCameraTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(OrbitLook, TheOrbitFollowsTheMouseAndTheRightStick) {
    const LookCase& c = GetParam();
    Give(M::Orbit, false, false, true);
    float distance = orbitData->distance.current;
    world.input().SetAxis(c.axis, c.value);
    world.Step(c.frames);
    // The axis must return to zero before the long simulation, or the look would go on turning;
    // from here only the camera's easing is left to finish.
    world.input().SetAxis(c.axis, 0);
    EXPECT_NEAR(cam->look.x, c.yaw, 1e-3f);
    EXPECT_NEAR(cam->look.y, c.pitch, 1e-3f);
    world.Simulate(4.0f);  // eased in
    Vector3 expected = OrbitPlace(c.yaw, c.pitch, distance);
    EXPECT_LT(Vec3::Distance(camera().position(), expected), 0.05f)
        << camera().position().x << " " << camera().position().y << " " << camera().position().z;
}

// One unit of axis turns the look one degree per frame: 3 over 30 frames is 90, -1 over 45 is -45.
// Mouse Y at -5 for 20 frames would reach 100 but stops at 75. Yaw is not wrapped, so 9 over 50
// frames reads 450, not 90.
INSTANTIATE_TEST_SUITE_P(
    Axes, OrbitLook,
    ::testing::Values(LookCase{"MouseRight", "Mouse X", 3, 30, 90, 0},
                      LookCase{"StickLeft", "RightAnalogHorizontal", -1, 45, -45, 0},
                      // The vertical look is inverted, and the pitch held at its limit.
                      LookCase{"MouseDownToTheLimit", "Mouse Y", -5, 20, 0, 75},
                      LookCase{"MouseAllTheWayRound", "Mouse X", 9, 50, 450, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleCameraTest, AWallBetweenTheCarAndTheOrbitPullsTheCameraIn) {
    Give(M::Orbit, false, false, true);
    // Lets the camera ease out to its full distance first, so that the later move can only come
    // from the wall.
    world.Simulate(3.0f);
    ASSERT_NEAR(camera().position().z, -orbitData->distance.current, 0.05f);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, -3});
    wall.AddComponent<BoxCollider>().SetSize({20, 10, 0.4f});
    world.Simulate(1.0f);
    EXPECT_GT(camera().position().z, -2.8f) << "in front of the wall's face at z = -2.8";
    world.scene().Destroy(wall);
    world.Simulate(3.0f);
    EXPECT_NEAR(camera().position().z, -orbitData->distance.current, 0.05f) << "out again";
}

TEST_F(VehicleCameraTest, AWallBehindTheOutsidePivotPullsTheCameraIn) {
    Give(M::Outside, false, true, false);
    // Two frames are enough here, both for reaching the pivot at z = -6 and for being pulled in by
    // the wall; orbit mode is given seconds to ease.
    world.Step(2);
    EXPECT_NEAR(camera().position().z, -6, 1e-3f);
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0, 1, -4});
    wall.AddComponent<BoxCollider>().SetSize({20, 10, 0.4f});
    world.Step(2);
    // The wall's near face is at -4 + 0.2 = -3.8. The second bound keeps the camera behind the
    // car's centre, so being pulled in too far fails as well.
    EXPECT_GT(camera().position().z, -3.8f);
    EXPECT_LT(camera().position().z, 0);
}

struct ShiftCase {
    float yaw;
    float shift;  // m sideways once settled
};

class InsideShift : public VehicleCameraTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(InsideShift, LookingAsideShiftsTheSeatCameraPastItsDeadRange) {
    Give(M::Inside, true, false, false);
    // Held for exactly one frame, so at one degree per unit the look ends at the yaw of the case.
    world.input().SetAxis("Mouse X", GetParam().yaw);
    world.Step();
    world.input().SetAxis("Mouse X", 0);
    world.Simulate(2.0f);
    EXPECT_NEAR(camera().localPosition().x, GetParam().shift, 1e-3f);
    // The proportion is the raw yaw over its limit, before the dead range: 15 / 90 = 0.167 is
    // reported although the camera does not move.
    EXPECT_NEAR(cam->xLimitProportion, GetParam().yaw / 90, 1e-4f);
}

// 90° limit and 1.2 m range: 45° is half of it (0.6 m); 15° gives 0.2 m, inside the 0.25 dead
// range.
INSTANTIATE_TEST_SUITE_P(Yaw, InsideShift,
                         ::testing::Values(ShiftCase{45, 0.6f}, ShiftCase{15, 0},
                                           ShiftCase{-45, -0.6f}),
                         [](const auto& info) {
                             // A test name may not contain a minus sign, so -45 becomes "Minus45".
                             int y = static_cast<int>(info.param.yaw);
                             return std::string(y < 0 ? "Minus" : "Plus") +
                                    std::to_string(std::abs(y));
                         });

}  // namespace
}  // namespace sawari::test
