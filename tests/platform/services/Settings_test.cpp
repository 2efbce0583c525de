#include "platform/services/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
    // {"x":{"x":...1...}} `depth` levels deep.
    static std::string Nested(int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"x":)";
        text += "1";
        text += std::string(depth, '}');
        return text;
    }
    int FilesNamed(const std::string& prefix) const {
        int n = 0;
        for (auto& e : fs::directory_iterator(fs::path(file).parent_path()))
            n += e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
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
        {"nested past any settings file",
         [&] { Write(file, R"({"a":5,"deep":)" + Nested(100000) + "}"); }},
        {"larger than any settings file",
         [&] { Write(file, R"({"a":5,"pad":")" + std::string(2 << 20, 'x') + "\"}"); }},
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

TEST_F(SettingsFile, OnlyRegularFilesAreReadMovedOrReplaced) {
    fs::create_directories(fs::path(file).parent_path());
    const std::string fifo = (dir / "sub" / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string toNull = (dir / "sub" / "null-link").string();
    fs::create_symlink("/dev/null", toNull);
    const std::string folder = (dir / "sub" / "folder").string();
    fs::create_directories(fs::path(folder) / "inside");
    struct Case {
        const std::string& path;
        fs::file_type type;  // what it must still be afterwards
    } cases[] = {
        {folder, fs::file_type::directory},
        {fifo, fs::file_type::fifo},         // opening it for reading would wait for a writer
        {toNull, fs::file_type::character},  // a device reached through a link
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Settings s;
        EXPECT_FALSE(s.Open(c.path));
        EXPECT_TRUE(world.Logged("not a regular file"));
        s.SetInt("a", 4);  // kept in memory for this run
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(s.GetInt("a"), 4);
        EXPECT_EQ(fs::status(c.path).type(), c.type);
        EXPECT_FALSE(fs::exists(c.path + ".damaged-1"));
    }
    EXPECT_TRUE(fs::exists(fs::path(folder) / "inside"));
    EXPECT_TRUE(fs::is_symlink(toNull));

    // Something else put in the file's place while the game runs is not replaced either.
    Settings s(file);
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    fs::remove(file);
    fs::create_directory(file);
    s.SetInt("a", 2);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SettingsFile, NestingWithinTheLimitIsKept) {
    Write(file, R"({"a":5,"deep":)" + Nested(20) + "}");
    Settings s;
    EXPECT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("a"), 5);
    s.SetInt("a", 6);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(Settings(file).GetInt("a"), 6);
}

TEST_F(SettingsFile, TextThatIsNotUtf8IsRefusedWithoutThrowing) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("name", "ride");
    struct Case {
        const char* what;
        std::string key, value;
    } cases[] = {
        {"value", "name", "\xff\xfe"},
        {"truncated sequence", "name", "ok \xe0\xa4"},
        {"key", "\xc3", "ride"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(PlayerPrefs::SetString(c.key, c.value));
        EXPECT_TRUE(world.Logged("not UTF-8"));
        EXPECT_EQ(PlayerPrefs::GetString("name"), "ride");
    }
    EXPECT_NO_THROW(PlayerPrefs::SetInt("\xc3", 1));  // a bad key is refused for any type
    EXPECT_FALSE(PlayerPrefs::HasKey("\xc3"));
    EXPECT_EQ(Settings(file).GetString("name"), "ride");
}

TEST_F(SettingsFile, WritesGoThroughALinkToItsTarget) {
    fs::create_directories(dir / "real");
    Write(dir / "real" / "settings.json", R"({"a": 1})");
    fs::create_directories(fs::path(file).parent_path());
    fs::create_symlink("../real/settings.json", file);  // relative to the link's folder
    Settings s(file);
    EXPECT_EQ(s.GetInt("a"), 1);
    s.SetInt("a", 2);
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(Settings((dir / "real" / "settings.json").string()).GetInt("a"), 2);
    EXPECT_EQ(FilesNamed("settings.json.tmp-"), 0);

    // A link whose target does not exist yet: the first write makes the target.
    const std::string dangling = (dir / "sub" / "new.json").string();
    fs::create_symlink("../real/new.json", dangling);
    Settings d(dangling);
    d.SetInt("a", 3);
    ASSERT_TRUE(d.Save());
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Settings((dir / "real" / "new.json").string()).GetInt("a"), 3);
}

TEST_F(SettingsFile, TemporariesOfDeadWritersAreRemovedOnOpen) {
    Write(file, R"({"a": 1})");
    const std::string prefix = file + ".tmp-";
    // No process has an id past the kernel's limit; the parent (the test runner) is alive.
    const std::string dead = prefix + "999999999";
    const std::string mine = prefix + std::to_string(getpid());
    const std::string alive = prefix + std::to_string(getppid());
    const std::string notOurs = prefix + "notes";
    const std::string otherFile = (dir / "sub" / "other.json.tmp-999999999").string();
    for (const std::string* p : {&dead, &mine, &alive, &notOurs, &otherFile}) Write(*p, "{");
    Settings s(file);
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(mine));  // this process is not writing while it opens
    EXPECT_TRUE(fs::exists(alive));  // another running game may be mid-write
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_TRUE(fs::exists(otherFile));
}

TEST_F(SettingsFile, SizeIsCappedAndStoredValuesStayWithinIt) {
    Settings s(file);
    s.SetString("name", "ride");
    const std::string huge(2 << 20, 'x');  // past what a settings file may hold
    s.SetString("name", huge);
    EXPECT_TRUE(world.Logged("too large"));
    EXPECT_EQ(s.GetString("name"), "ride");
    // Many values that fit one by one stop at the cap too.
    const std::string part(200 << 10, 'y');
    for (int i = 0; i < 10; ++i) s.SetString("part" + std::to_string(i), part);
    EXPECT_FALSE(s.HasKey("part9"));
    ASSERT_TRUE(s.Save());
    EXPECT_LE(fs::file_size(file), size_t{1} << 20);
    Settings again(file);
    EXPECT_EQ(again.GetString("name"), "ride");
    EXPECT_TRUE(again.HasKey("part0"));
}

TEST_F(SettingsFile, PlayerPrefsWritesAtOnceAndRetriesAFailedWrite) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(Settings(file).GetInt("a"), 3);  // on disk when the call returns

    // A failed write keeps the value in memory and is tried again by the next save.
    Write(dir / "blocker", "a file where a folder should be");
    PlayerPrefs::Open((dir / "blocker" / "settings.json").string());
    PlayerPrefs::SetInt("a", 4);
    EXPECT_TRUE(world.Logged("could not be written"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_FALSE(PlayerPrefs::Save());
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
