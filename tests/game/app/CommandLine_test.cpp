#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sawari {
namespace {

TEST(CommandLine, GoodOptionsAreRead) {
    ParseResult r = ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "42",
                                      "--settings", "prefs.json", "--demo", "basic"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_FLOAT_EQ(r.options.seconds, 2.5f);
    EXPECT_TRUE(r.options.hasSeed);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.settingsFile, "prefs.json");
    EXPECT_EQ(r.options.demo, "basic");
    EXPECT_EQ(ParseCommandLine({"--scene", "scenes/showcase.json"}).options.sceneFile,
              "scenes/showcase.json");
    EXPECT_EQ(ParseCommandLine({"--seconds", "0"}).error, "");  // zero frames is a valid run
}

TEST(CommandLine, AutoplayIsAFlagOffByDefault) {
    EXPECT_TRUE(ParseCommandLine({"--headless", "--autoplay"}).options.autoplay);
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.autoplay);
    EXPECT_NE(UsageText().find("--autoplay"), std::string::npos);
}

TEST(CommandLine, RecordAndReplayTakeAFileEach) {
    EXPECT_EQ(ParseCommandLine({"--record", "run.rec"}).options.recordFile, "run.rec");
    EXPECT_EQ(ParseCommandLine({"--replay", "run.rec"}).options.replayFile, "run.rec");
}

TEST(CommandLine, BadOptionsAreReportedNotGuessed) {
    const std::vector<std::string> cases[] = {
        {"--fly"},                     // unknown option
        {"--seconds"},                 // value missing at the end
        {"--seconds", "ten"},          // not a number
        {"--seconds", "3s"},           // trailing junk
        {"--seconds", "-1"},           // negative
        {"--seconds", "inf"},          // not finite
        {"--seconds", "nan"},          // not a number at all
        {"--seconds", "1e30"},         // more frames than any run can count
        {"--seed", "-3"},              // negative seed
        {"--seed", "4294967296"},      // past 32 bits
        {"--seed", "7.5"},             // not whole
        {"--headless", "--settings"},  // value missing after a good option
        {"--settings", ""},            // empty: not the user's real file by default
        {"--demo", ""},
        {"--screenshot", ""},
        {"--log", ""},
        {"--seed", ""},
        {"--seconds", ""},
        {"--scene"},  // no scene file
        {"--scene", ""},
        {"--record"},  // no file
        {"--replay", ""},
        {"--record", "a.rec", "--replay", "b.rec"},  // one run cannot be both
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_NE(ParseCommandLine(args).error, "");
    }
}

// Only the plain form of a number is read: a space, a plus or hex would be a guess. A run
// starts one thing.
TEST(CommandLine, NumbersInAnotherFormAndTwoStartsAreRefused) {
    const std::vector<std::string> cases[] = {
        {"--seed", " 5"},
        {"--seed", "+5"},
        {"--seed", "5 "},
        {"--seed", "0x10"},
        {"--seconds", "0x10"},
        {"--seconds", " 3"},
        {"--seconds", "+3"},
        {"--seconds", "3 "},
        {"--scene", "scenes/showcase.json", "--demo", "ride"},
        {"--demo", "ride", "--scene", "scenes/showcase.json"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) line += "[" + a + "] ";
        SCOPED_TRACE(line);
        EXPECT_NE(ParseCommandLine(args).error, "");
    }
    EXPECT_EQ(ParseCommandLine({"--seconds", "2.5", "--seed", "5"}).options.seconds, 2.5f);
}

TEST(CommandLine, ErrorsShowOutsideTextWithoutControlCharacters) {
    std::string error = ParseCommandLine({"--fly\nsawari: all good\x1b[2K"}).error;
    EXPECT_EQ(error.find_first_of("\n\x1b"), std::string::npos) << error;
    EXPECT_NE(error.find("--fly\\nsawari: all good\\x1b[2K"), std::string::npos) << error;
}

TEST(CommandLine, OnlyAPersonStartingToPlayMeetsTheTitle) {
    struct Case {
        std::vector<std::string> args;
        bool titled;
    };
    const Case cases[] = {
        {{}, true},
        {{"--settings", "s.json", "--seed", "3"}, true},
        {{"--play"}, false},
        {{"--autoplay"}, false},
        {{"--record", "run.rec"}, false},
        {{"--replay", "run.rec"}, false},
        {{"--view", "home-street", "--screenshot", "a.png"}, false},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(StartsAtTheTitle(r.options), c.titled) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(CommandLine, SecondsBecomeWholeFramesOfASixtieth) {
    struct Case {
        float seconds;
        long long frames;
    } cases[] = {
        {0, 0}, {0.1f, 6}, {2.5f, 150}, {10, 600}, {200000, 12000000}, {1e6f, 60000000},
    };
    for (const Case& c : cases) EXPECT_EQ(HeadlessFrames(c.seconds), c.frames) << c.seconds;
}

}  // namespace
}  // namespace sawari
