/*
 * Drives a character controller and a follow camera through a simulated world and checks where
 * they end up. The walker tests start with the forward axis held at 1, so motion comes from the
 * input component and each test locks it or zeroes the axis. The camera tests step the world once
 * first, then change state by name or move a target by hand, and read back the framing or the yaw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

struct Walker : ::testing::Test {
    test::TestWorld world;
    ThirdPersonController* cc = nullptr;
    ThirdPersonInput* in = nullptr;
    void SetUp() override {
        GameObject& g = world.Create("Player");
        cc = &g.AddComponent<ThirdPersonController>();
        in = &g.AddComponent<ThirdPersonInput>();
        world.input().SetAxis("Vertical", 1);
    }
    float z() { return cc->transform().position().z; }
};

TEST_F(Walker, WalksFromInputUntilAllInputIsLocked) {
    world.Simulate(1);
    EXPECT_NEAR(z(), cc->runningSpeed, 0.1f);  // 1 s forward at running speed
    in->SetLockAllInput(true);
    // The axis is still at 1, so it is the lock that keeps the walker from setting off again after
    // the stop.
    cc->Stop();
    float stoppedAt = z();
    world.Simulate(1);
    EXPECT_FLOAT_EQ(z(), stoppedAt);
    EXPECT_TRUE(in->lockInput && in->lockMoveInput && in->lockCameraInput);
    in->SetLockAllInput(false);
    world.Simulate(0.5f);
    // Unlocking alone sets the walker going again; over 1 m in 0.5 s means averaging more than 2
    // m/s.
    EXPECT_GT(z(), stoppedAt + 1);
}

TEST_F(Walker, StopHaltsEvenWithoutLocking) {
    world.Simulate(0.5f);
    // Nothing is locked here, so the axis has to be zeroed and read before the stop, or the next
    // step would drive the walker on.
    world.input().SetAxis("Vertical", 0);
    world.Step();  // input read as zero from here
    cc->Stop();
    EXPECT_EQ(cc->velocity, Vector3(0));
    float at = z();
    world.Simulate(0.5f);
    EXPECT_FLOAT_EQ(z(), at);
}

TEST(ThirdPersonCamera, ChangesStateByNameAtOnceOrSmoothly) {
    test::TestWorld world;
    auto& cam = world.Spawn<ThirdPersonCamera>("Camera");
    ThirdPersonCameraState far;
    far.name = "Far";
    far.defaultDistance = 8;
    cam.states.push_back(far);
    world.Step();
    EXPECT_EQ(cam.currentStateName(), "Default");

    cam.ChangeState("Far", true);
    EXPECT_EQ(cam.currentStateName(), "Far");
    world.Step();
    // The name has already changed, but the framing eases from 2.5 towards 8, so one step lands
    // strictly between.
    float d = cam.framing().defaultDistance;
    EXPECT_GT(d, 2.5f);  // on its way
    EXPECT_LT(d, 8.0f);
    world.Simulate(3);
    EXPECT_NEAR(cam.framing().defaultDistance, 8, 0.01f);

    cam.ChangeState("Default", false);
    EXPECT_FLOAT_EQ(cam.framing().defaultDistance, 2.5f);
    cam.ChangeState("Nowhere", false);  // unknown: kept
    EXPECT_EQ(cam.currentStateName(), "Default");
}

// A walker stepping sideways or back keeps the view (walking along a car to its door); moving
// ahead, or with no limit set (a vehicle), the camera swings in behind the way it goes.
TEST(ThirdPersonCamera, SwingsInBehindOnlyWhatMovesAhead) {
    struct Case {
        const char* what;
        float ahead;    // the state's followAhead, degrees
        float heading;  // the target's way, degrees from the view's forward
        bool swings;
    } cases[] = {
        {"walking ahead, a little off", 30, 20, true},
        {"stepping sideways", 30, 90, false},
        {"stepping back", 30, 180, false},
        {"half right, past the limit", 30, 45, false},
        {"a vehicle turning off", 180, 90, true},
    };
    for (const Case& c : cases) {
        test::TestWorld world;
        GameObject& target = world.Create("Target");
        auto& cam = world.Spawn<ThirdPersonCamera>("Camera");
        cam.states.front().followAhead = c.ahead;
        cam.target = &target.transform();
        cam.followDelay = 0;
        world.Step();
        // Yaw 0 makes the view's forward +Z, the direction headings are measured from: 90 degrees
        // gives a velocity of (5, 0, 0).
        cam.SetOrbit(0, 10);
        const float way = glm::radians(c.heading);
        const Vector3 velocity = Vector3(std::sin(way), 0, std::cos(way)) * 5.0f;
        for (int i = 0; i < 30; ++i) {
            target.transform().SetPosition(target.transform().position() + velocity / 60.0f);
            world.Step();
        }
        // The shortest signed angle, so a yaw of 359 counts as a turn of 1 degree.
        const float turned = std::fabs(Mathf::DeltaAngle(0, cam.yaw()));
        if (c.swings) {
            EXPECT_GT(turned, 2) << c.what;
        } else {
            EXPECT_LT(turned, 0.01f) << c.what;
        }
    }
}

}  // namespace
}  // namespace sawari
