// What a run is started on that it cannot use: a sandbox whose scene file is broken, a fifo or
// a folder where a scene or a recording belongs. Each is refused with exit status 2 and a line
// naming it, before anything runs, and nothing waits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/app/App.h"
#include "game/app/CommandLine.h"
#include "support/TempDir.h"

namespace sawari::test {
namespace {

namespace fs = std::filesystem;

// A copy of the assets folder, every entry a link to the real one, but for one scene file.
class AssetsWithScene {
public:
    // The scene path is relative to the assets folder, as in "scenes/showcase.json". The
    // environment variable changed here holds for the whole process, so objects of this class must
    // be destroyed in the reverse of the order they were made.
    AssetsWithScene(const std::string& scene, const std::string& text) {
        const char* source = std::getenv("SAWARI_SOURCE_DIR");
        // Stays empty when the variable was not set, which the destructor reads as a sign to unset
        // it again.
        if (source) saved_ = source;
        const fs::path real = fs::path(source ? source : ".") / "assets";
        const fs::path root = temp_.path() / "assets";
        // The scenes folder is a real one, not a link: writing into a linked folder would change
        // the real assets.
        fs::create_directories(root / "scenes");
        for (const fs::directory_entry& e : fs::directory_iterator(real)) {
            if (e.path().filename() != "scenes") {
                fs::create_directory_symlink(e.path(), root / e.path().filename());
            }
        }
        for (const fs::directory_entry& e : fs::directory_iterator(real / "scenes")) {
            // The replaced scene gets no link, because opening a link for writing would overwrite
            // the real scene file behind it.
            if (e.path().filename() != fs::path(scene).filename()) {
                fs::create_symlink(e.path(), root / "scenes" / e.path().filename());
            }
        }
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the app reads it.
        std::ofstream(root / scene) << text;
        setenv("SAWARI_SOURCE_DIR", temp_.path().c_str(), 1);
    }
    // The variable is restored before the members go, so it does not name the temporary folder
    // once that is deleted.
    ~AssetsWithScene() {
        if (saved_.empty()) {
            unsetenv("SAWARI_SOURCE_DIR");
        } else {
            setenv("SAWARI_SOURCE_DIR", saved_.c_str(), 1);
        }
    }
    std::string operator/(const std::string& name) const { return temp_ / name; }

private:
    TempDir temp_;
    std::string saved_;
};

// Takes the options by value, so a table row stays as it was. Standard output is captured as well,
// then dropped, and err receives only what went to standard error.
int RunHeadlessApp(Options options, const std::string& settings, std::string& err) {
    options.headless = true;
    options.seconds = 0;
    options.settingsFile = settings;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunApp(options);
    err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return status;
}

TEST(HostileRunStart, ASandboxWhoseSceneFileIsBrokenIsRefused) {
    for (const auto& [demo, file] : {std::pair{"showcase", "scenes/showcase.json"},
                                     std::pair{"armed", "scenes/armed-yard.json"}}) {
        SCOPED_TRACE(demo);
        // Made anew in each pass: the destructor puts the variable back first, so the second pass
        // links to the real assets and not to the first pass's broken copy. The text is
        // well-formed JSON, so the refusal must come from the unknown component.
        AssetsWithScene assets(file, R"({"objects": [{"name": "Square", "components": [
            {"component": "Hovercraft"}]}]})");
        Options options;
        options.demo = demo;
        std::string err;
        EXPECT_EQ(RunHeadlessApp(options, assets / "settings.json", err), 2);
        EXPECT_NE(err.find(std::string("the scene '") + file + "' is broken"), std::string::npos)
            << err;
        EXPECT_NE(err.find("Square: Hovercraft: unknown component"), std::string::npos) << err;
    }
}

TEST(HostileRunStart, AFifoOrAFolderWhereASceneOrARecordingBelongsIsRefused) {
    TempDir dir;
    const std::string fifo = dir / "pipe";
    // Nothing opens the other end of this fifo, so a plain blocking open of it would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder.json");
    struct Case {
        const char* what;
        Options options;
        const char* error;
    };
    // Each of these sets one path and leaves the rest at their defaults, so a refusal can be put
    // down to that path.
    Options sceneFifo, sceneFolder, recordFifo, recordFolder, replayFifo;
    sceneFifo.sceneFile = fifo;
    sceneFolder.sceneFile = dir / "folder.json";
    recordFifo.recordFile = fifo;
    recordFolder.recordFile = dir / "folder.json";
    replayFifo.replayFile = fifo;
    const Case cases[] = {
        {"--scene a fifo", sceneFifo, "cannot read the file: it is not a regular file"},
        {"--scene a folder", sceneFolder, "cannot read the file: it is a folder"},
        {"--record a fifo", recordFifo, "cannot write the recording: it is not a regular file"},
        {"--record a folder", recordFolder, "cannot write the recording: it is a folder"},
        {"--replay a fifo", replayFifo, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(RunHeadlessApp(c.options, dir / "settings.json", err), 2);
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace sawari::test
