// Two games on one settings file: the second one to start reads the file but stores nothing,
// so the first one's count is never overwritten by a count that missed it.
#include "platform/services/SettingsLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/Settings.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Another game: a child process that opens the settings and holds them until told to end.
class OtherGame {
public:
    explicit OtherGame(const std::string& file) {
        if (::pipe(ready_) != 0 || ::pipe(done_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            Settings held(file);
            held.SetInt("garages", 11);
            const bool saved = held.Save();
            char c = saved ? 'y' : 'n';
            (void)!::write(ready_[1], &c, 1);
            (void)!::read(done_[0], &c, 1);
            ::_exit(0);
        }
        char c = 0;
        started_ = pid_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == 'y';
    }
    ~OtherGame() {
        if (pid_ > 0) {
            (void)!::write(done_[1], "x", 1);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        for (int fd : {ready_[0], ready_[1], done_[0], done_[1]}) {
            if (fd >= 0) ::close(fd);
        }
    }
    bool started() const { return started_; }

private:
    int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool started_ = false;
};

TEST(SettingsLock, ASecondGameReadsTheFileAndKeepsItsChangesInMemory) {
    test::TempDir dir;
    const std::string runtime = dir / "run";
    std::filesystem::create_directories(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string file = dir / "settings.json";
    {
        Settings first(file);
        first.SetInt("garages", 10);
        ASSERT_TRUE(first.Save());
    }
    {
        OtherGame other(file);
        ASSERT_TRUE(other.started());
        test::TestWorld world;
        Settings second(file);
        EXPECT_FALSE(second.path().size()) << "the second game must not write the file";
        EXPECT_EQ(second.GetInt("garages"), 11) << "it still reads what the file holds";
        EXPECT_TRUE(world.Logged("another game that is running uses it"));
        second.SetInt("garages", 12);
        EXPECT_TRUE(second.Save());
        EXPECT_NE(Read(file).find("\"garages\": 11"), std::string::npos) << Read(file);
    }
    // Once the other game has ended, the file is this run's again.
    {
        test::TestWorld world;
        Settings third(file);
        EXPECT_EQ(third.path(), file);
        EXPECT_TRUE(world.log().empty());
        third.SetInt("garages", 12);
        ASSERT_TRUE(third.Save());
        EXPECT_NE(Read(file).find("\"garages\": 12"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(runtime)) << "the lock goes with the run";
    // Nothing is left beside the settings file.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        files += e.is_regular_file();
    }
    EXPECT_EQ(files, 1);
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace sawari
