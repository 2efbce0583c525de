#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Sandboxes.h"
#include "game/world/Layers.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The car demo plays its whole story headless within a minute: one line per boarding change,
// the refused exit while rolling among them, in order.
TEST(CarDemo, WalksInDrivesIsRefusedStopsGetsOutAndTowsTheCart) {
    RegisterGameLayers();
    const Sandbox* car = FindSandbox("car");
    ASSERT_NE(car, nullptr);
    test::TestWorld world;
    testing::internal::CaptureStdout();
    car->build(world.scene());
    world.Simulate(55);
    std::string out = testing::internal::GetCapturedStdout();
    const std::vector<std::string> story = {
        "boarding on foot -> getting in", "boarding getting in -> seated",   "exit refused at",
        "boarding seated -> getting out", "boarding getting out -> on foot", "cart hitched",
        "boarding on foot -> getting in", "boarding getting in -> seated",   "with the cart in tow",
    };
    size_t at = 0;
    for (const std::string& line : story) {
        size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << out;
        at = found + line.size();
    }
    EXPECT_TRUE(world.Logged("[Tarn-CarRider]The current speed exeeds the maxGetOffVehicleSpeed"));
    // Nobody was thrown out on the way.
    EXPECT_EQ(out.find("getting in -> on foot"), std::string::npos) << out;
    EXPECT_EQ(out.find("seated -> on foot"), std::string::npos) << out;
}

}  // namespace
}  // namespace sawari
