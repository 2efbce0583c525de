#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "support/TempDir.h"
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
// GCC's optimiser thinks the optional's payload may be read before it is made (it is not).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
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
#pragma GCC diagnostic pop

TEST(Log, LevelsGoToTheFileWithPrefixes) {
    test::TestWorld world;
    test::TempDir dir;
    std::string path = dir / "log.txt";
    ASSERT_TRUE(Debug::SetLogFile(path));
    Debug::Log("stage ", 0.5);
    Debug::LogWarning("[Tarn-VehicleRider] no seat");
    Debug::LogError("broken");
    Debug::SetLogFile("");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "stage 0.5\nwarning: [Tarn-VehicleRider] no seat\nerror: broken\n");
    EXPECT_FALSE(Debug::SetLogFile("/nonexistent-dir/x/log.txt"));
}

TEST(Log, AFifoWithoutReaderIsRefusedInsteadOfWaitedFor) {
    test::TestWorld world;
    test::TempDir dir;
    std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Debug::SetLogFile(fifo));
    EXPECT_FALSE(Debug::SetLogFile(dir.path().string()));  // a folder is no log either
}

TEST(Log, WriteErrorsAreReportedOnce) {
    test::TestWorld world;
    if (!std::ifstream("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    ASSERT_TRUE(Debug::SetLogFile("/dev/full"));
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) Debug::Log("line ", i);
    std::string err = ::testing::internal::GetCapturedStderr();
    Debug::SetLogFile("");
    size_t first = err.find("cannot write the log file");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("cannot write the log file", first + 1), std::string::npos) << err;
}

TEST(Log, ControlCharactersAreEscaped) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain text, सवारी", "plain text, सवारी"},  // printable UTF-8 passes
        {"a\nerror: forged", "a\\nerror: forged"},
        {"\r\t\x1b[31m\x7f", "\\r\\t\\x1b[31m\\x7f"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"c1 \xc2\x9b"
         "2J",
         "c1 \\xc2\\x9b2J"},  // a terminal's one-byte escape, in UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(Debug::Escape(c.in), c.out);
}

}  // namespace
}  // namespace sawari
