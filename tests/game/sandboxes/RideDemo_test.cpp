/*
 * Builds the registered "ride" sandbox in a TestWorld, simulates 40 seconds and searches the
 * captured standard output for the expected lines in order; other output may lie between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Sandboxes.h"
#include "game/world/Layers.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The ride demo plays its whole story headless: one line per rider state change, in order.
TEST(RideDemo, WalksMountsRidesDismountsMountsFarAndIsThrownOff) {
    RegisterGameLayers();
    const Sandbox* ride = FindSandbox("ride");
    ASSERT_NE(ride, nullptr);
    test::TestWorld world;
    testing::internal::CaptureStdout();
    ride->build(world.scene());
    world.Simulate(40);
    std::string out = testing::internal::GetCapturedStdout();
    const std::vector<std::string> story = {
        "rider state 0 -> 2 (getting on, near left)", "rider state 2 -> 3 (riding)",
        "rider state 3 -> 4 (getting off)",           "rider state 4 -> 0 (on foot)",
        "rider state 0 -> 2 (getting on, far right)", "rider state 2 -> 3 (riding)",
        "rider state 3 -> 0 (on foot, thrown off)",
    };
    size_t at = 0;
    for (const std::string& line : story) {
        size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << out;
        // Searching on from the end of the last match makes the order count and stops a repeated
        // line from matching twice: the second "rider state 2 -> 3 (riding)" must be a later print
        // than the first.
        at = found + line.size();
    }
}

}  // namespace
}  // namespace sawari
