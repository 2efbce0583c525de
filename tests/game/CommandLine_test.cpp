#include "game/CommandLine.h"

#include <gtest/gtest.h>

namespace sawari {
namespace {

TEST(CommandLine, GoodOptionsAreRead) {
    ParseResult r =
        ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "42", "--settings",
                          "prefs.json", "--demo", "basic", "--scene", "scenes/showcase.json"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_FLOAT_EQ(r.options.seconds, 2.5f);
    EXPECT_TRUE(r.options.hasSeed);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.settingsFile, "prefs.json");
    EXPECT_EQ(r.options.demo, "basic");
    EXPECT_EQ(r.options.sceneFile, "scenes/showcase.json");
    EXPECT_EQ(ParseCommandLine({"--seconds", "0"}).error, "");  // zero frames is a valid run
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
        {"--scene"},                   // no scene file
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_NE(ParseCommandLine(args).error, "");
    }
}

}  // namespace
}  // namespace sawari
