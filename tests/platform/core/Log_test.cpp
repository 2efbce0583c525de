#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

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

// A line is joined only when it goes somewhere: stderr from its minimum level, the file from
// its level, or any listener (a per-frame diagnostic nobody hears costs nothing).
TEST(Log, ALineIsJoinedOnlyWhenSomethingHearsIt) {
    struct Case {
        const char* what;
        LogLevel minimum;     // stderr's
        bool file, listener;  // a file taking every level, a listener
        LogLevel level;       // of the line
        bool joined;
    };
    const Case cases[] = {
        {"below stderr's minimum, nothing else", LogLevel::Warning, false, false, LogLevel::Info,
         false},
        {"at stderr's minimum", LogLevel::Warning, false, false, LogLevel::Warning, true},
        {"stderr off, an error", LogLevel::None, false, false, LogLevel::Error, false},
        {"stderr off, a file", LogLevel::None, true, false, LogLevel::Info, true},
        {"stderr off, a listener", LogLevel::None, false, true, LogLevel::Info, true},
    };
    const LogLevel kept = Debug::MinimumLevel();
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::SetMinimumLevel(c.minimum);
        if (c.file) {
            ASSERT_TRUE(Debug::SetLogFile(dir / "log.txt"));
        }
        int heard = 0;
        const int id =
            c.listener ? Debug::AddListener([&](LogLevel, std::string_view) { ++heard; }) : -1;
        int built = 0;
        ::testing::internal::CaptureStderr();
        if (c.level == LogLevel::Info) Debug::Log("mission ", Costly{&built});
        if (c.level == LogLevel::Warning) Debug::LogWarning("mission ", Costly{&built});
        if (c.level == LogLevel::Error) Debug::LogError("mission ", Costly{&built});
        ::testing::internal::GetCapturedStderr();
        if (c.listener) Debug::RemoveListener(id);
        if (c.file) Debug::SetLogFile("");
        EXPECT_EQ(built, c.joined ? 1 : 0);
        EXPECT_EQ(heard, c.listener ? 1 : 0);
    }
    Debug::SetMinimumLevel(kept);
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

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A frame whose lines repeat the frame before adds nothing to the file; when the lines change
// or the file closes, one line says how many more frames they came in. A windowed run's log
// used to get 4,446 lines of "0" in 4,446 frames.
TEST(Log, FramesRepeatingTheirLinesAreFoldedInTheFile) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> frames;  // {lines, frame count as the last}
        std::string file;
    };
    auto times = [](std::vector<std::string> lines, int n) {
        return std::vector<std::vector<std::string>>(static_cast<size_t>(n), lines);
    };
    auto join = [](std::vector<std::vector<std::string>> a,
                   const std::vector<std::vector<std::string>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"one line every frame", times({"0"}, 100), "0\n\u2026 repeated 99 times\n"},
        {"two lines every frame", times({"0.5", "3"}, 50), "0.5\n3\n\u2026 repeated 49 times\n"},
        {"the line changes", join(times({"1"}, 10), times({"2"}, 10)),
         "1\n\u2026 repeated 9 times\n2\n\u2026 repeated 9 times\n"},
        {"once again is written again", times({"a"}, 2), "a\na\n"},
        {"a longer frame", join(times({"a"}, 3), times({"a", "b"}, 1)),
         "a\n\u2026 repeated 2 times\na\nb\n"},
        {"a shorter frame", join(times({"a", "b"}, 3), times({"a"}, 1)),
         "a\nb\n\u2026 repeated 2 times\na\n"},
        {"quiet frames keep the run", join(join(times({"x"}, 2), times({}, 3)), times({"x"}, 2)),
         "x\n\u2026 repeated 3 times\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        test::TempDir dir;
        std::string path = dir / "log.txt";
        ASSERT_TRUE(Debug::SetLogFile(path));
        for (const auto& frame : c.frames) {
            for (const std::string& line : frame) Debug::Log(line);
            Debug::EndFrame();
        }
        Debug::SetLogFile("");
        EXPECT_EQ(ReadAll(path), c.file);
        EXPECT_EQ(world.log().size(), [&] {
            size_t n = 0;
            for (const auto& f : c.frames) n += f.size();
            return n;
        }()) << "listeners still see every line";
    }
}

// Every frame of a scene ends the log's frame: a component's per-frame line is folded.
class SaysZero final : public Behaviour {
public:
    void Update() override { Debug::Log(0); }
};

TEST(Log, ASceneFrameEndsTheLogsFrame) {
    test::TestWorld world;
    test::TempDir dir;
    std::string path = dir / "log.txt";
    ASSERT_TRUE(Debug::SetLogFile(path));
    world.Spawn<SaysZero>("Zero");
    world.Step(60);
    Debug::SetLogFile("");
    EXPECT_EQ(ReadAll(path), "0\n\u2026 repeated 59 times\n");
}

// The file can leave out the debug level: warnings and errors still go in.
TEST(Log, TheFileCanLeaveOutTheDebugLevel) {
    test::TestWorld world;
    test::TempDir dir;
    std::string path = dir / "log.txt";
    ASSERT_TRUE(Debug::SetLogFile(path));
    Debug::SetLogFileLevel(LogLevel::Warning);
    Debug::Log("stage ", 2);
    Debug::LogWarning("low");
    Debug::LogError("broken");
    Debug::SetLogFileLevel(LogLevel::Info);
    Debug::SetLogFile("");
    EXPECT_EQ(ReadAll(path), "warning: low\nerror: broken\n");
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
