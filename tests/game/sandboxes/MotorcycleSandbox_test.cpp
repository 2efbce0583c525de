// The motorcycle sandbox rides for as long as a run lasts without leaving its ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/sandboxes/MotorcycleSandbox.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// It used to ride off its 400 m ground 33 s in and fall for ever.
TEST(MotorcycleSandbox, TheRideStaysOnItsGround) {
    TestWorld world;
    BuildMotorcycleSandbox(world.scene());
    world.Step();
    auto* vc = world.scene().FindObjectOfType<qvMotorcycle>();
    ASSERT_TRUE(vc);
    float lowest = 0, fastest = 0;
    for (int second = 0; second < 120; ++second) {
        world.Simulate(1);
        lowest = std::min(lowest, vc->transform().position().y);
        fastest = std::max(fastest, vc->maxSpeed.current);
    }
    EXPECT_GT(lowest, -0.5f) << "m: never below its ground";
    EXPECT_LT(fastest, 55) << "km/h: at most the boost cap";
    EXPECT_GT(vc->maxSpeed.current, 25) << "still riding";
    EXPECT_FALSE(world.Logged("fell below the lower bound"));
}

}  // namespace
}  // namespace sawari::test
