#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TestWorld.h"

namespace sawari {
namespace {

TEST(Log, MissingReferenceIsReportedOncePerOwner) {
    test::TestWorld world;
    int a = 0, b = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Debug::LogErrorOnce(&a, "VehicleCamera has not been found!");
        Debug::LogErrorOnce(&b, "VehicleCamera has not been found!");
        Debug::LogErrorOnce(&a, "another reference is missing");
    }
    EXPECT_EQ(world.log().size(), 3u);
}

TEST(Log, LevelsGoToTheFileWithPrefixes) {
    test::TestWorld world;
    std::string path = ::testing::TempDir() + "sawari-log-test.txt";
    std::remove(path.c_str());
    ASSERT_TRUE(Debug::SetLogFile(path));
    Debug::Log("stage ", 0.5);
    Debug::LogWarning("[Tarn-VehicleRider] no seat");
    Debug::LogError("broken");
    Debug::SetLogFile("");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "stage 0.5\nwarning: [Tarn-VehicleRider] no seat\nerror: broken\n");
    std::remove(path.c_str());
    EXPECT_FALSE(Debug::SetLogFile("/nonexistent-dir/x/log.txt"));
}

}  // namespace
}  // namespace sawari
