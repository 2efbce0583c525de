// Replays of runs that used the pause menu, and replays that leave their recording: a window
// run that paused and restarted from the opening replays headless to its hash, and a replay
// that departs says after which frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/HeadlessRun.h"
#include "game/Layers.h"
#include "game/PauseMenu.h"
#include "game/RunTape.h"
#include "game/Sandboxes.h"
#include "game/WorldStateHash.h"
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

namespace sawari {
namespace {

constexpr std::uint32_t kSeed = 99;
// Written into the window run's header and given to Prepare for both recording and replaying, so
// the two sides name the same version.
constexpr const char* kVersion = "test";

struct RunResult {
    // Stays -1 when Prepare refuses the file, so a test that expects 0 or 1 fails instead of
    // mistaking a refusal for a run.
    int code = -1;
    std::uint64_t hash = 0;
    std::string err;
};

// Replays a recording in a headless run of the given sandbox and returns the exit code, the final
// hash and the stderr text. The order matters: Prepare reads the options, the generator is seeded
// before the world is built, and Finish comes last because it needs the run's code and hash.
// Nothing returns between the start and the end of the captures.
RunResult ReplayHeadless(const std::string& file, const Sandbox& sandbox) {
    Options options;
    options.headless = true;
    options.demo = sandbox.name;
    options.replayFile = file;
    // Starts at 0 rather than kSeed: the recorded seed is for Prepare to supply, not for the test
    // to know.
    std::uint32_t seed = 0;
    RunTape tape;
    RunResult run;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    if (tape.Prepare(options, kVersion, seed)) {
        Random::InitState(seed);
        run.code = RunHeadless(options, sandbox, tape.tape(), &run.hash);
        // The result of Finish replaces the run's own code, so a replay that ran through but did
        // not match can still report failure.
        run.code = tape.Finish(run.code, run.hash);
    }
    // The text is dropped, but the capture must end: GoogleTest allows one stdout capture at a
    // time, and the next one would abort.
    testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

class ReplayOfThePauseMenu : public ::testing::Test {
protected:
    // The quit request belongs to the whole program, not to a scene, so it is cleared on both
    // sides of each test.
    void SetUp() override {
        PlayerPrefs::UseMemory();
        Application::ClearQuit();
        RegisterGameLayers();
    }
    void TearDown() override { Application::ClearQuit(); }
};

// Built and driven as the window does it: devices, a drawn interface, the pause menu.
TEST_F(ReplayOfThePauseMenu, AWindowRunThatPausedAndRestartedReplaysHeadlessToItsHash) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    const Sandbox& sandbox = *FindSandbox("basic");
    test::TempDir dir;
    const std::string file = dir / "restart.rec";
    // Declared outside the block because they are compared after the runner and the recorder are
    // gone.
    std::uint64_t recordedHash = 0;
    int restarts = 0;
    {
        // Seeded before the runner exists, with the same seed the header carries, so building the
        // scene draws from the recorded sequence.
        Random::InitState(kSeed);
        auto keys = std::make_shared<ScriptedInput>();
        InputRecorder recorder;
        RecordingHeader header{RecordingText::kFormat, kVersion, "demo " + sandbox.name, kSeed};
        ASSERT_TRUE(recorder.Open(file, header));
        InputTape tape;
        tape.recorder = &recorder;
        tape.stateHash = WorldStateHash;
        SceneRunner runner(
            [&](Scene& scene, SceneRunner& self) {
                sandbox.build(scene);
                PauseMenu::Install(scene, self);
            },
            [&](Scene& scene) {
                // The scripted keys are shared, not made here, so every scene set up by this
                // callback listens to the same script.
                scene.System<InputSystem>().channel().backend = keys;
                scene.System<RenderSystem>().SetSurface(surface.get());
                scene.rendering = true;
            });
        // Each frame lasts 1/60 s, and the tape is given the same step after it. With the 0 to 10
        // Tab presses below, the whole run is 210 to 230 frames long.
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                runner.Frame(1.0f / 60.0f, [&](Scene& s) { tape.AfterFrame(s, 1.0f / 60.0f); });
            }
        };
        frames(90);
        keys->TapKey("Escape");
        frames(20);
        // Used only until Return is pressed: the restart may replace the scene it came from, so
        // the hash below asks the runner for its scene again.
        UiRenderer& ui = runner.scene().System<RenderSystem>().ui();
        // Tab moves the focus until the button has it. The limit of ten turns a missing or renamed
        // button into a failed assertion instead of an endless loop.
        for (int i = 0;
             i < 10 && !(ui.focused() && ui.focused()->name() == "Restart from the opening"); ++i) {
            keys->TapKey("Tab");
            frames(2);
        }
        ASSERT_TRUE(ui.focused() && ui.focused()->name() == "Restart from the opening");
        keys->TapKey("Return");
        frames(100);
        restarts = runner.restarts();
        // Taken after the restart and the play that follows it, then written as the recording's
        // final hash, so the replay has to restart too in order to reach it.
        recordedHash = WorldStateHash(runner.scene());
        ASSERT_TRUE(recorder.Finish(recordedHash));
    }
    // Without this check, a press that did nothing would still replay to an equal hash and prove
    // nothing about restarting.
    ASSERT_EQ(restarts, 1);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find(" c:PauseMenu/PauseCanvas/Main/Restart%20from%20the%20opening"),
              std::string::npos)
        << "the press that restarted the run is in the recording";

    // No keys and no surface are given here: the restart has to come from the file alone.
    RunResult replayed = ReplayHeadless(file, sandbox);
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(FormatStateHash(replayed.hash), FormatStateHash(recordedHash));
}

// Puts one more body into the world after a given frame: the same input, another run.
class LateBody final : public Behaviour {
public:
    std::uint64_t frame = 0;
    // Compares for equality, so the body is added in one frame and not again in each later one.
    void Update() override {
        if (Time::frameCount() == frame) scene().CreateObject("Late").AddComponent<Rigidbody>();
    }
};

// Records a headless run, then replays it in a world that gains a body midway, and expects a
// failure that names the first checkpoint to differ.
TEST_F(ReplayOfThePauseMenu, AReplayThatLeavesItsRecordingSaysAfterWhichFrame) {
    const Sandbox& basic = *FindSandbox("basic");
    test::TempDir dir;
    const std::string file = dir / "basic.rec";
    {
        Options record;
        record.headless = true;
        // 5 s at 60 frames a second is 300 frames, well past the checkpoint at 180 that has to
        // fail.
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
    // A copy keeps the sandbox's name, so the replay asks for the same demo and only the world's
    // contents differ.
    Sandbox late = basic;
    late.build = [base = basic.build](Scene& scene) {
        base(scene);
        // Frame 150 lies between the checkpoints at 120 and 180, so the first still matches and
        // the second is the one reported.
        scene.CreateObject("Director").AddComponent<LateBody>().frame = 150;
    };
    RunResult run = ReplayHeadless(file, late);
    EXPECT_EQ(run.code, 1);
    // Kept every 60 frames: 120 still matched, 180 did not.
    EXPECT_NE(run.err.find("basic.rec:181: the replay left the recorded run after frame 180"),
              std::string::npos)
        << run.err;
    // The unchanged sandbox still replays cleanly, so the failure above comes from the late body
    // and not from the recording.
    EXPECT_EQ(ReplayHeadless(file, basic).code, 0);
}

}  // namespace
}  // namespace sawari
