#include "platform/services/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/PlayerPrefs.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sawari-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = (dir / "sub" / "settings.json").string();
    }
    void TearDown() override {
        PlayerPrefs::UseMemory();
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    test::TestWorld world;  // collects the log
    fs::path dir;
    std::string file;
};

TEST_F(SettingsFile, ValuesSurviveARestart) {
    {
        Settings first(file);  // no file yet: empty, nothing reported
        EXPECT_FALSE(first.HasKey("a"));
        EXPECT_EQ(first.GetInt("a", 7), 7);
        first.SetInt("a", 3);
        first.SetFloat("volume", 2.0f);
        first.SetString("name", "सवारी ride");
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
        ASSERT_TRUE(first.Save());
    }
    Settings second(file);
    EXPECT_EQ(second.GetInt("a"), 3);
    EXPECT_EQ(second.GetFloat("volume"), 2.0f);  // a whole float stays a float
    EXPECT_EQ(second.GetString("name"), "सवारी ride");
    EXPECT_FALSE(second.HasKey("gone"));
    // Types do not mix: an int key read as a string gives the default.
    EXPECT_EQ(second.GetString("a", "none"), "none");
    EXPECT_EQ(second.GetInt("volume", -1), -1);
    EXPECT_TRUE(world.log().empty());
    // No temporary file is left next to it.
    int files = 0;
    for (auto& e : fs::directory_iterator(fs::path(file).parent_path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsFile, DamagedFilesAreReportedKeptAsideAndReplaced) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"truncated JSON", [&] { Write(file, "{\"a\": 4"); }},
        {"not an object", [&] { Write(file, "[1, 2, 3]"); }},
        {"binary junk", [&] { Write(file, std::string("\x00\xff\x10", 3)); }},
        {"a directory", [&] { fs::create_directories(fs::path(file) / "x"); }},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        fs::remove_all(file);
        c.damage();
        std::string before = fs::is_regular_file(file) ? Read(file) : "";
        Settings s;
        EXPECT_FALSE(s.Open(file));
        EXPECT_TRUE(world.Logged("damaged"));
        EXPECT_FALSE(s.HasKey("a"));
        fs::path aside = file + ".damaged-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside));  // earlier copies are not overwritten
        if (!before.empty()) {
            EXPECT_EQ(Read(aside), before);
        }
        // The replacement works like a fresh store.
        ASSERT_TRUE(fs::is_regular_file(file));
        s.SetInt("a", n);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(Settings(file).GetInt("a"), n);
    }
}

TEST_F(SettingsFile, HandEditedValuesOutOfRangeReadAsTheDefault) {
    Write(file,
          R"({"far": 1e300, "negFar": -1e300, "big": 3000000000, "low": -3000000000,
              "huge": 18446744073709551615, "ok": 2.5, "okInt": -7})");
    Settings s(file);
    EXPECT_EQ(s.GetFloat("far", -1), -1);     // past the largest float
    EXPECT_EQ(s.GetFloat("negFar", -1), -1);  // past the lowest float
    EXPECT_EQ(s.GetInt("big", -1), -1);       // past the largest int
    EXPECT_EQ(s.GetInt("low", 1), 1);         // past the lowest int
    EXPECT_EQ(s.GetInt("huge", -1), -1);      // an unsigned 64-bit number
    EXPECT_EQ(s.GetFloat("big"), 3e9f);       // a large whole number is still a fine float
    EXPECT_EQ(s.GetFloat("ok"), 2.5f);
    EXPECT_EQ(s.GetInt("okInt"), -7);
}

TEST_F(SettingsFile, UnwritablePlaceIsReportedAndValuesStayInMemory) {
    Write(dir / "blocker", "a file where a folder should be");
    Settings s((dir / "blocker" / "settings.json").string());
    s.SetInt("a", 9);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(world.Logged("could not be written"));
    EXPECT_EQ(s.GetInt("a"), 9);
    EXPECT_TRUE(s.dirty());  // the next save tries again
}

TEST_F(SettingsFile, PlayerPrefsWritesThroughAtOnce) {
    EXPECT_EQ(PlayerPrefs::GetInt("a", 0), 0);  // in memory until a file is chosen
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", PlayerPrefs::GetInt("a", 0) + 1);
    EXPECT_EQ(Settings(file).GetInt("a"), 1);  // on disk without an explicit save
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(Settings(file).HasKey("a"));
}

TEST(SettingsPath, DefaultIsUnderTheUsersDataFolder) {
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/data/sawari/settings.json");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/home/p/.local/share/sawari/settings.json");
    if (!oldXdg.empty()) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace sawari
