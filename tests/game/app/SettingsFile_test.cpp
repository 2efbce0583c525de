#include "game/app/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/Settings.h"

namespace sawari {
namespace {

// A run that plays itself never stores into the player's own settings: without --settings it
// gets a fresh scratch file, gone with the run. It used to raise the player's garage count on
// every --autoplay run.
TEST(SettingsFile, ARunThatPlaysItselfKeepsToAScratchFileUnlessOneIsNamed) {
    struct Case {
        const char* what;
        bool autoplay;
        const char* named;
        bool scratch;
    };
    const Case cases[] = {
        {"autoplay, none named", true, "", true},
        {"autoplay, one named", true, "/tmp/x/named.json", false},
        {"the player, none named", false, "", false},
        {"the player, one named", false, "/tmp/x/named.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.autoplay = c.autoplay;
        o.settingsFile = c.named;
        std::filesystem::path folder;
        {
            SettingsFile file(o);
            EXPECT_EQ(file.scratch(), c.scratch);
            if (c.scratch) {
                EXPECT_NE(file.path(), Settings::DefaultPath());
                folder = std::filesystem::path(file.path()).parent_path();
                EXPECT_TRUE(std::filesystem::is_directory(folder)) << file.path();
                EXPECT_FALSE(std::filesystem::exists(file.path())) << "starts fresh";
            } else if (*c.named) {
                EXPECT_EQ(file.path(), c.named);
            } else {
                EXPECT_EQ(file.path(), Settings::DefaultPath());
            }
        }
        if (c.scratch) {
            EXPECT_FALSE(std::filesystem::exists(folder)) << "removed after the run";
        }
    }
}

}  // namespace
}  // namespace sawari
