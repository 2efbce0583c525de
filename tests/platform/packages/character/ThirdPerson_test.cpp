#include <gtest/gtest.h>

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
    cc->Stop();
    float stoppedAt = z();
    world.Simulate(1);
    EXPECT_FLOAT_EQ(z(), stoppedAt);
    EXPECT_TRUE(in->lockInput && in->lockMoveInput && in->lockCameraInput);
    in->SetLockAllInput(false);
    world.Simulate(0.5f);
    EXPECT_GT(z(), stoppedAt + 1);
}

TEST_F(Walker, StopHaltsEvenWithoutLocking) {
    world.Simulate(0.5f);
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

}  // namespace
}  // namespace sawari
