// Replays of runs that used the pause menu, and replays that leave their recording: a window
// run that paused and restarted from the opening replays headless to its hash, and a replay
// that departs says after which frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/app/HeadlessRun.h"
#include "game/app/PauseMenu.h"
#include "game/app/RunTape.h"
#include "game/app/WorldStateHash.h"
#include "game/content/Sandboxes.h"
#include "game/world/Layers.h"
#include "platform/app/SceneRunner.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RecordingText.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiRenderer.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"
#include "support/TextFit.h"

namespace sawari {
namespace {

// Records runs, plays them back headless and compares how the two end. Two tests drive
// WindowLikeRun, which draws to an offscreen surface, works the pause menu and writes its input to
// a file; ReplayHeadless then plays that file, and the state hash or the stored setting is
// compared. The third test records headless through RunTape and replays into a world that gains a
// body partway, so the replay has to fail and name a frame. Recording and replay reach PlayerPrefs
// and the random generator through static calls, so what one leaves behind can reach the other.
constexpr std::uint32_t kSeed = 99;
// Goes into the recording's header and into Prepare on replay; the two must agree, since a file
// from another version is refused.
constexpr const char* kVersion = "test";

// When Prepare refuses the file nothing runs and code stays -1, which differs from the 0 of a
// match and the 1 of a replay that departed.
struct RunResult {
    int code = -1;
    std::uint64_t hash = 0;
    std::string err;
};

// Seeds the generator after Prepare, so a seed that Prepare takes from the file is the one used
// and not the 0 set here. Finish turns the run's own code and hash into the final code. Stderr is
// captured from before Prepare until after Finish, so err holds the message of a refusal as well
// as that of a departure.
RunResult ReplayHeadless(const std::string& file, const Sandbox& sandbox) {
    Options options;
    options.headless = true;
    options.demo = sandbox.name;
    options.replayFile = file;
    std::uint32_t seed = 0;
    RunTape tape;
    RunResult run;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    if (tape.Prepare(options, kVersion, seed)) {
        Random::InitState(seed);
        run.code = RunHeadless(options, sandbox, tape.tape(), &run.hash);
        run.code = tape.Finish(run.code, run.hash);
    }
    testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

class ReplayOfThePauseMenu : public ::testing::Test {
protected:
    // Settings live in memory here, and a quit request left by an earlier test in the same process
    // is cleared before a run could see it.
    void SetUp() override {
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
        RegisterGameLayers();
    }
    void TearDown() override { Application::ClearQuit(); }
};

// A run built and driven as the window does it: devices, a drawn interface, the pause menu,
// recorded to a file.
class WindowLikeRun {
public:
    // The sandbox and the surface are captured by reference, so both must outlive this object.
    WindowLikeRun(const Sandbox& sandbox, OffscreenSurface& surface, const std::string& file)
        : runner_(
              [&sandbox](Scene& scene, SceneRunner& self) {
                  sandbox.build(scene);
                  PauseMenu::Install(scene, self);
              },
              [this, &surface](Scene& scene) {
                  // Input backend, surface and the rendering flag belong to a scene, not to the
                  // runner, so they are set from a callback that receives the scene.
                  scene.System<InputSystem>().channel().backend = keys;
                  scene.System<RenderSystem>().SetSurface(&surface);
                  scene.rendering = true;
              }) {
        Random::InitState(kSeed);
        // The third field must equal the start the replay asks for, "demo basic" for the basic
        // sandbox, or the file is refused. The seed is the one just given to the generator.
        RecordingHeader header{RecordingText::kFormat, kVersion, "demo " + sandbox.name, kSeed};
        opened_ = recorder_.Open(file, header);
        tape_.recorder = &recorder_;
        tape_.stateHash = WorldStateHash;
    }
    bool opened() const { return opened_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The tape is given the same length as the frame itself, so the file holds the time
            // the scene was really advanced by.
            runner_.Frame(1.0f / 60.0f, [&](Scene& s) { tape_.AfterFrame(s, 1.0f / 60.0f); });
        }
    }
    // The slider track of the settings row named `row`, on the screen; empty when not found.
    UiRect Track(const std::string& row) {
        // Several rows may hold an object named "Slider", so the parent's name picks the row. The
        // 1280 is the width of the surface the tests create.
        for (const auto& g : runner_.scene().objects()) {
            if (!g || g->name() != "Slider" || !g->transform().parent()) continue;
            if (g->transform().parent()->name() != row) continue;
            return test::PlaceOnCanvas(*g, 1280);
        }
        return {};
    }
    // Tab until the focus is on the button named `name`.
    bool FocusOn(const std::string& name) {
        UiRenderer& ui = runner_.scene().System<RenderSystem>().ui();
        // The focus is tested before each press, so a button that already has it costs no Tab.
        // After ten presses the search gives up; the last line tests again because the loop can
        // end either way.
        for (int i = 0; i < 10 && !(ui.focused() && ui.focused()->name() == name); ++i) {
            keys->TapKey("Tab");
            Frames(2);
        }
        return ui.focused() && ui.focused()->name() == name;
    }
    // Returns 0 when the recorder fails, which lets a caller assert on the result.
    std::uint64_t Finish() {
        const std::uint64_t hash = WorldStateHash(runner_.scene());
        return recorder_.Finish(hash) ? hash : 0;
    }
    SceneRunner& runner() { return runner_; }
    // Declared ahead of runner_, whose callback reads it. The test and the scene's input channel
    // share the one object.
    std::shared_ptr<ScriptedInput> keys = std::make_shared<ScriptedInput>();

private:
    // tape_ holds a plain pointer to recorder_, so recorder_ comes first. runner_ comes last and
    // is destroyed before the others.
    InputRecorder recorder_;
    InputTape tape_;
    bool opened_ = false;
    SceneRunner runner_;
};

// A file that cannot be opened gives an empty string, so the searches in it fail as ordinary
// expectations.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(ReplayOfThePauseMenu, AWindowRunThatPausedAndRestartedReplaysHeadlessToItsHash) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    const Sandbox& sandbox = *FindSandbox("basic");
    test::TempDir dir;
    const std::string file = dir / "restart.rec";
    std::uint64_t recordedHash = 0;
    {
        WindowLikeRun run(sandbox, *surface, file);
        ASSERT_TRUE(run.opened());
        run.Frames(90);
        run.keys->TapKey("Escape");
        run.Frames(20);
        ASSERT_TRUE(run.FocusOn("Restart from the opening"));
        run.keys->TapKey("Return");
        run.Frames(100);
        // Without this check a press that missed the button would still replay to an equal hash
        // and prove nothing about restarting.
        ASSERT_EQ(run.runner().restarts(), 1);
        recordedHash = run.Finish();
    }
    // The click is stored by the button's path in the scene, with spaces written as %20.
    EXPECT_NE(ReadFile(file).find(" c:PauseMenu/PauseCanvas/Main/Restart%20from%20the%20opening"),
              std::string::npos)
        << "the press that restarted the run is in the recording";

    RunResult replayed = ReplayHeadless(file, sandbox);
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(FormatStateHash(replayed.hash), FormatStateHash(recordedHash));
}

// A drag on the pause menu's mouse sensitivity changes how the camera turns: it is input too.
TEST_F(ReplayOfThePauseMenu, ASliderDraggedInTheWindowIsMovedTheSameInAHeadlessReplay) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    const Sandbox& sandbox = *FindSandbox("basic");
    test::TempDir dir;
    const std::string file = dir / "slider.rec";
    const char* kKey = "settings.mouseSensitivity";
    {
        WindowLikeRun run(sandbox, *surface, file);
        ASSERT_TRUE(run.opened());
        run.Frames(10);
        run.keys->TapKey("Escape");
        run.Frames(5);
        ASSERT_TRUE(run.FocusOn("Settings"));
        run.keys->TapKey("Return");
        run.Frames(5);
        // Pressed near the track's left end and dragged to its right end, wherever the
        // menu's layout puts it on the 1280×720 screen.
        UiRect track = run.Track("Mouse sensitivity");
        ASSERT_GT(track.max.x, track.min.x) << "no mouse sensitivity track on the screen";
        const float y = (track.min.y + track.max.y) * 0.5f;
        run.keys->SetMousePosition({track.min.x + 4, y});
        run.keys->SetKey("Mouse0", true);
        // Seven frames, i from 0 to 6. On a track from 400 to 500 the pointer goes from 404 to
        // 504, four pixels past the right end, so the drag reaches the end of the range.
        for (int i = 0; i <= 6; ++i) {
            run.keys->SetMousePosition({track.min.x + 4 + (track.max.x - track.min.x) * i / 6, y});
            run.Frames(1);
        }
        run.keys->SetKey("Mouse0", false);
        run.Frames(30);
        ASSERT_TRUE(run.Finish());
    }
    // The -1 is returned if nothing was stored, so a missing setting fails here too.
    const float dragged = PlayerPrefs::GetFloat(kKey, -1);
    ASSERT_GT(dragged, 1.5f) << "the drag moved the slider in the recorded run";
    EXPECT_NE(ReadFile(file).find(" s:PauseMenu/PauseCanvas/Settings/Mouse%20sensitivity/Slider="),
              std::string::npos);

    // Starts the settings over, so the value read after the replay was put there by the replay and
    // is not left from the recorded run.
    PlayerPrefs::UseMemory();
    RunResult replayed = ReplayHeadless(file, sandbox);
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(PlayerPrefs::GetFloat(kKey, -1), dragged);
}

// Puts one more body into the world after a given frame: the same input, another run.
class LateBody final : public Behaviour {
public:
    // Set after AddComponent returns. The frame count equals it once, so one body is added.
    std::uint64_t frame = 0;
    void Update() override {
        if (Time::frameCount() == frame) scene().CreateObject("Late").AddComponent<Rigidbody>();
    }
};

TEST_F(ReplayOfThePauseMenu, AReplayThatLeavesItsRecordingSaysAfterWhichFrame) {
    const Sandbox& basic = *FindSandbox("basic");
    test::TempDir dir;
    const std::string file = dir / "basic.rec";
    {
        Options record;
        record.headless = true;
        record.seconds = 5;
        record.demo = basic.name;
        record.recordFile = file;
        std::uint32_t seed = kSeed;
        RunTape tape;
        ASSERT_TRUE(tape.Prepare(record, kVersion, seed));
        Random::InitState(seed);
        std::uint64_t hash = 0;
        testing::internal::CaptureStdout();
        const int code = RunHeadless(record, basic, tape.tape(), &hash);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(tape.Finish(code, hash), 0);
    }
    // The copy keeps the name "basic", so the file still fits the start and the difference shows
    // up during the run.
    Sandbox late = basic;
    late.build = [base = basic.build](Scene& scene) {
        base(scene);
        scene.CreateObject("Director").AddComponent<LateBody>().frame = 150;
    };
    RunResult run = ReplayHeadless(file, late);
    EXPECT_EQ(run.code, 1);
    // Kept every 60 frames: 120 still matched, 180 did not.
    EXPECT_NE(run.err.find("basic.rec:181: the replay left the recorded run after frame 180"),
              std::string::npos)
        << run.err;
    // The same file passes in the unchanged sandbox, so the extra body alone caused the failure
    // above.
    EXPECT_EQ(ReplayHeadless(file, basic).code, 0);
}

}  // namespace
}  // namespace sawari
