#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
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

// A part that counts how often the message is built.
struct Costly {
    int* built;
};
std::ostream& operator<<(std::ostream& out, const Costly& c) {
    ++*c.built;
    return out << "speedText";
}

struct Owner : Object {};

TEST(Log, MissingReferenceMessageIsBuiltOnlyWhenReported) {
    test::TestWorld world;
    Owner owner;
    int built = 0;
    for (int frame = 0; frame < 5; ++frame) {
        Debug::LogErrorOnce(owner, "speedText", "qvSpeedometer: ", Costly{&built}, " is not set");
    }
    EXPECT_EQ(built, 1);
    ASSERT_EQ(world.log().size(), 1u);
}

// An object made where a reported one was freed is a new owner: its missing field is reported.
TEST(Log, MissingReferenceOwnerAtAReusedAddressIsReportedAgain) {
    test::TestWorld world;
    std::optional<Owner> slot;  // the same storage each time
    slot.emplace();
    const void* first = &*slot;
    Debug::LogErrorOnce(*slot, "needle", "needle is not set");
    Debug::LogErrorOnce(&*slot, "through the pointer too");
    slot.reset();
    slot.emplace();
    ASSERT_EQ(static_cast<const void*>(&*slot), first);
    Debug::LogErrorOnce(*slot, "needle", "needle is not set");
    Debug::LogErrorOnce(&*slot, "through the pointer too");
    Debug::LogErrorOnce(*slot, "needle", "needle is not set");
    EXPECT_EQ(world.log().size(), 4u);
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
