// Record and replay of whole runs: a replay ends on its recording's state hash, whatever the
// frame lengths, and a file that does not fit the run is refused before it starts.
#include <gtest/gtest.h>

#include <fstream>

#include "game/app/HeadlessRun.h"
#include "game/app/RunTape.h"
#include "game/app/WorldStateHash.h"
#include "game/content/Sandboxes.h"
#include "game/world/Layers.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/Scene.h"
#include "platform/input/InputRecordingParser.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// Checks that recorded input is enough to repeat a run and that WorldStateHash is sharp enough to
// tell when it was not. RunTaped does both halves: with recordFile set in the options it records,
// with replayFile set it replays, and the hashes of the two runs are compared. Two tests drive the
// frames themselves, one to feed uneven frame lengths and one to draw buttons and click them. The
// others give Prepare files it must refuse, end a replay in a different world, and change a scene
// slightly to see the hash move.
constexpr std::uint32_t kSeed = 1234;

// A player at the keys of the street: walks up to the motorcycle, gets on, rides off with a
// turn. It acts only on the recorded run; the replay has the file alone.
class StreetPlayer final : public Behaviour {
public:
    // Forward is released from 2.5 s to 4 s, and the E press falls in that pause: frame 160 at 60
    // frames a second is about 2.67 s. The axes and the key state are written again on each frame,
    // and the tilt follows a sine, so the recording has a value that keeps changing.
    void Update() override {
        ScriptedInput& in = Input::Script();
        float t = Time::time();
        in.SetAxis("Vertical", t < 2.5f || t > 4.0f ? 1.0f : 0.0f);
        in.SetAxis("Horizontal", t > 5.0f ? 0.4f : 0.0f);
        in.SetAxis("Mouse X", t > 1.0f && t < 1.5f ? -0.25f : 0.0f);
        if (Time::frameCount() == 160) in.TapKey("E");
        in.SetKey("LeftShift", t > 6.0f);
        in.SetAcceleration({std::sin(t), -1, 0});
    }
};

// The defaults are what a refused Prepare returns: code -1 and hash 0.
struct RunResult {
    int code = -1;
    std::uint64_t hash = 0;
};

// Order matters: Prepare may change the seed, so the generator is seeded after it and before the
// scene is built. Stdout is captured here but stderr is left to the caller, because gtest allows
// one capture of a stream at a time and some tests need to read the messages.
RunResult RunTaped(const Options& options, const Sandbox& sandbox) {
    std::uint32_t seed = kSeed;
    RunTape tape;
    if (!tape.Prepare(options, "test", seed)) return {};
    Random::InitState(seed);
    RunResult run;
    testing::internal::CaptureStdout();
    run.code = RunHeadless(options, sandbox, tape.tape(), &run.hash);
    testing::internal::GetCapturedStdout();
    run.code = tape.Finish(run.code, run.hash);
    return run;
}

// Leaves recordFile and replayFile unset; a run with neither is plain and untaped.
Options Headless(float seconds, const std::string& demo) {
    Options o;
    o.headless = true;
    o.seconds = seconds;
    o.demo = demo;
    return o;
}

TEST(Replay, ARecordedRunReplaysToItsHash) {
    RegisterGameLayers();
    test::TempDir dir;
    Sandbox street = *FindSandbox("street");
    Sandbox played = street;
    // Calls the street's own builder first and adds the player last, so the street's objects are
    // created in the same order in both worlds. The capture by reference holds because street
    // lives to the end of the test.
    played.build = [&](Scene& scene) {
        street.build(scene);
        scene.CreateObject("Player").AddComponent<StreetPlayer>();
    };
    struct Case {
        const char* what;
        Sandbox recorded, replayed;
    };
    const Case cases[] = {
        // Keys, axes and tilt from a player; the replay is built without it.
        {"street with a player", played, street},
        // A demo that drives itself through its own script: the replay overrules the script.
        {"ride demo", *FindSandbox("ride"), *FindSandbox("ride")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options record = Headless(8, c.recorded.name);
        // Both cases write to the same name; each is replayed before the next one records over it.
        record.recordFile = dir / "run.rec";
        RunResult recorded = RunTaped(record, c.recorded);
        ASSERT_EQ(recorded.code, 0);

        Options replay = Headless(2, c.recorded.name);  // the file's length wins
        replay.replayFile = record.recordFile;
        RunResult replayed = RunTaped(replay, c.replayed);
        EXPECT_EQ(replayed.code, 0);
        // Hashes are compared as text so that a failure prints them in hex. The first case also
        // needs the hash to ignore the bare "Player" object, which the replayed world lacks.
        EXPECT_EQ(FormatStateHash(replayed.hash), FormatStateHash(recorded.hash));
    }
    // Without the player the street ends elsewhere: the recorded input did the work.
    EXPECT_NE(RunTaped(Headless(8, "street"), street).hash,
              RunTaped(Headless(8, "street"), played).hash);
}

TEST(Replay, UnevenWindowFramesReplayToTheSameHash) {
    RegisterGameLayers();
    test::TempDir dir;
    const Sandbox& car = *FindSandbox("car");
    // Frame lengths as a window gives them: uneven, a stall past the cap, a zero.
    const float lengths[] = {0.0161f, 0.0173f, 0.0089f, 0.0334f, 0.25f, 0.0f, 0.0166667f};
    std::uint64_t recordedHash = 0;
    {
        // The seconds are of no use here, since the loop below drives the scene itself instead of
        // RunHeadless.
        Options options = Headless(0, "car");
        options.recordFile = dir / "window.rec";
        std::uint32_t seed = kSeed;
        RunTape tape;
        ASSERT_TRUE(tape.Prepare(options, "test", seed));
        Random::InitState(seed);
        Scene scene;
        testing::internal::CaptureStdout();
        car.build(scene);
        // Attached once the scene is built and before its first frame, so the tape misses none of
        // the frames.
        tape.tape().Attach(scene);
        for (int i = 0; i < 240; ++i) {
            // 240 frames over seven lengths make 34 full rounds and two more, so the stall and the
            // zero each occur 34 times.
            float dt = lengths[i % std::size(lengths)];
            scene.Frame(dt);
            // The tape receives the length as the window gave it, 0.25 for the stall, and not what
            // the scene made of it.
            tape.tape().AfterFrame(scene, dt);
        }
        testing::internal::GetCapturedStdout();
        recordedHash = WorldStateHash(scene);
        // There is no RunHeadless to supply an exit code, so 0 is passed in, and a 0 back means
        // the recording was completed.
        ASSERT_EQ(tape.Finish(0, recordedHash), 0);
    }
    Options replay = Headless(-1, "car");
    replay.replayFile = dir / "window.rec";
    RunResult replayed = RunTaped(replay, car);
    EXPECT_EQ(replayed.code, 0);
    EXPECT_EQ(FormatStateHash(replayed.hash), FormatStateHash(recordedHash));
}

TEST(Replay, AFileThatDoesNotFitTheRunIsRefusedWithItsLine) {
    RegisterGameLayers();
    test::TempDir dir;
    // Half a second is 30 frames, so the file has 32 lines: the header, the frames and the end
    // line. The line numbers expected below rest on this.
    Options record = Headless(0.5f, "basic");
    record.recordFile = dir / "basic.rec";
    ASSERT_EQ(RunTaped(record, *FindSandbox("basic")).code, 0);
    {
        // The same run, its end line cut away.
        std::ifstream in(record.recordFile);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // rfind takes the last "end " in the text. The unnamed stream closes at the end of the
        // statement, so the shortened file is on disk before a replay opens it.
        std::ofstream(dir / "cut.rec") << text.substr(0, text.rfind("end "));
    }
    struct Case {
        const char* what;
        Options options;
        std::string message;
    };
    auto replayOf = [&](const std::string& file, const std::string& demo) {
        Options o = Headless(1, demo);
        o.replayFile = file;
        return o;
    };
    Options otherSeed = replayOf(record.recordFile, "basic");
    // A seed counts as asked for when hasSeed is set. The other cases leave it unset and so raise
    // no conflict over the seed.
    otherSeed.hasSeed = true;
    otherSeed.seed = kSeed + 1;
    const Case cases[] = {
        {"another start", replayOf(record.recordFile, "showcase"),
         "basic.rec:1: recorded for 'demo basic'; this run starts 'demo showcase'"},
        {"another seed", otherSeed, "basic.rec:1: recorded with seed 1234, not 1235"},
        {"truncated", replayOf(dir / "cut.rec", "basic"), "cut.rec:32: the recording stops"},
        {"missing", replayOf(dir / "none.rec", "basic"), "none.rec: cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t seed = kSeed;
        RunTape tape;
        testing::internal::CaptureStderr();
        // Only Prepare is called and no scene is built, so the refusal comes before the run could
        // start.
        bool ok = tape.Prepare(c.options, "test", seed);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        EXPECT_NE(err.find("sawari: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // Another build of the game.
    std::uint32_t seed = kSeed;
    RunTape tape;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tape.Prepare(replayOf(record.recordFile, "basic"), "test2", seed));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  ":1: recorded by version test of the game; this is version test2"),
              std::string::npos);
}

TEST(Replay, AReplayThatEndsElsewhereIsExitOne) {
    RegisterGameLayers();
    test::TempDir dir;
    Options record = Headless(0.5f, "basic");
    record.recordFile = dir / "basic.rec";
    ASSERT_EQ(RunTaped(record, *FindSandbox("basic")).code, 0);
    // A different world under the same input: the replay notices instead of passing quietly.
    Sandbox moved = *FindSandbox("basic");
    // The old builder is copied into base before moved.build is assigned. Capturing moved by
    // reference instead would make the new builder call itself without end.
    moved.build = [base = moved.build](Scene& scene) {
        base(scene);
        scene.CreateObject("Extra").AddComponent<Rigidbody>();
    };
    Options replay = Headless(1, "basic");
    replay.replayFile = record.recordFile;
    testing::internal::CaptureStderr();
    RunResult run = RunTaped(replay, moved);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(err.find("basic.rec:32: the replay ended on state hash"), std::string::npos) << err;
}

// Reads a pose in LateUpdate, as a camera does (smoothed when drawn), and steers by it the next
// frame, as walking relative to the camera does.
class Follower final : public Behaviour {
public:
    // Both are empty until the test sets them, and the methods below do nothing with an empty one.
    Ref<Rigidbody> lead, follower;
    float seen = 0;
    // Runs after Update, so the position read here steers on the next frame. Taking x of one body
    // as the z speed of the other turns a small difference in a smoothed pose into a different
    // motion, which the state hash then shows.
    void LateUpdate() override {
        if (lead) seen = lead->transform().position().x;
    }
    void Update() override {
        if (follower) follower->SetVelocity({0, 0, seen});
    }
};

// Two buttons on one path, each pushing its own body; a window draws them and the pointer
// clicks the second. A headless replay has no layout, yet presses the same one on the same
// frame, and smooths the poses a camera reads as the window did.
TEST(Replay, AClickOnTheDrawnInterfaceReplaysHeadless) {
    auto surface = OffscreenSurface::Create(1280, 720);
    if (!surface) GTEST_SKIP() << "no surfaceless EGL here";
    // Used for both scenes, so they hold the same objects in the same order. The listeners keep a
    // reference to pushes, so the vector must outlive the scene.
    auto build = [](Scene& scene, std::vector<int>& pushes) {
        pushes.assign(2, 0);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        Follower& follower = scene.CreateObject("Follower").AddComponent<Follower>();
        for (int i = 0; i < 2; ++i) {
            GameObject& body = scene.CreateObject("Body");
            body.transform().SetPosition({3.0f * i, 0, 0});
            body.AddComponent<SphereCollider>();
            Rigidbody& rb = body.AddComponent<Rigidbody>();
            rb.useGravity = false;
            rb.interpolation = RigidbodyInterpolation::Interpolate;
            (i == 1 ? follower.lead : follower.follower) = &rb;
            GameObject& go = scene.CreateObject("Push", &canvas.transform());
            RectTransform& rt = go.AddComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
            // With anchors and pivot at the lower left corner, the second button covers x 400 to
            // 600 and y 100 to 180. The click at 500,140 hits its centre and misses the first,
            // which ends at x 300.
            rt.anchoredPosition = {100.0f + 300.0f * i, 100};
            rt.sizeDelta = {200, 80};
            go.AddComponent<Image>();
            // The listener holds a Ref and tests it before pushing, so it does not rely on the
            // body still being there.
            Ref<Rigidbody> pushed(&rb);
            go.AddComponent<Button>().onClick.AddListener([&pushes, i, pushed] {
                ++pushes[i];
                if (pushed) pushed->AddForce({1, 0, 0}, ForceMode::VelocityChange);
            });
        }
    };
    test::TempDir dir;
    std::vector<int> recordedPushes, replayedPushes;
    std::uint64_t recordedHash = 0;
    {
        Scene scene;
        scene.rendering = true;
        scene.System<RenderSystem>().SetSurface(surface.get());
        build(scene, recordedPushes);
        InputRecorder recorder;
        // The header's values are free here: the file is loaded directly below and does not pass
        // through Prepare.
        ASSERT_TRUE(recorder.Open(dir / "clicks.rec", RecordingHeader{1, "test", "clicks", 0}));
        InputTape tape;
        tape.recorder = &recorder;
        for (int i = 0; i < 40; ++i) {
            // Set before the eleventh call of Frame, so the click stands in the file under frame
            // 11.
            if (i == 10) {
                Input::Script().SetMousePosition({500, 140});
                Input::Script().TapKey("Mouse0");
            }
            scene.Frame(1.0f / 60.0f);
            tape.AfterFrame(scene, 1.0f / 60.0f);
        }
        recordedHash = WorldStateHash(scene);
        ASSERT_TRUE(recorder.Finish(recordedHash));
    }
    EXPECT_EQ(recordedPushes, (std::vector<int>{0, 1}));
    std::ifstream in(dir / "clicks.rec");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Both buttons have the path Canvas/Push, so the path alone could not say which was pressed;
    // #1, counted from zero, names the second.
    EXPECT_NE(text.find("\n11 0.016666668 0,-1,0 500,140 k:Mouse0 c:Canvas/Push#1\n"),
              std::string::npos)
        << text;

    auto recording = std::make_shared<InputRecording>();
    RecordingError error = InputRecordingParser::Load(dir / "clicks.rec", *recording);
    ASSERT_FALSE(error) << error.line << ": " << error.message;
    // No surface is set and rendering stays off, so the pointer has no drawn button to hit and the
    // press must come from the recorded path.
    Scene scene;
    build(scene, replayedPushes);
    InputTape tape;
    tape.replay = std::make_shared<ReplayInput>(recording);
    tape.Attach(scene);
    // One frame per recorded frame; a replay that does not end fails rather than runs on.
    for (size_t i = 0; i <= recording->frames().size() && !tape.ended(); ++i) {
        // The tape is offered a length of 0, so the time that moves the scene has to come from the
        // recording.
        scene.Frame(tape.FrameSeconds(0));
    }
    ASSERT_TRUE(tape.ended());
    EXPECT_EQ(replayedPushes, recordedPushes);
    EXPECT_EQ(FormatStateHash(WorldStateHash(scene)), FormatStateHash(recordedHash));
}

TEST(WorldStateHash, SeesEveryBodyBitAndTheStage) {
    // Gravity is off and nothing is random, so two scenes built this way start out equal.
    auto build = [](Scene& scene) {
        for (const char* name : {"a", "b"}) {
            GameObject& o = scene.CreateObject(name);
            o.AddComponent<SphereCollider>();
            o.AddComponent<Rigidbody>().useGravity = false;
        }
        scene.CreateObject("Manager").AddComponent<MissionMangerScript>();
    };
    Scene first, second;
    build(first);
    build(second);
    // The two scenes are separate objects in memory, so the hash must depend on their contents and
    // not on addresses.
    EXPECT_EQ(WorldStateHash(first), WorldStateHash(second));

    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    auto body = [](Scene& s, int i) { return s.FindObjectsOfType<Rigidbody>()[i]; };
    const Case cases[] = {
        {"one ulp of speed",
         [&](Scene& s) {
             // The smallest float above zero: a hash that rounded its values would miss it.
             body(s, 1)->SetVelocity({std::nextafter(0.0f, 1.0f), 0, 0});
         }},
        {"a spin",
         [&](Scene& s) {
             body(s, 0)->SetAngularVelocity({0, 1e-6f, 0});
         }},
        {"a step sideways",
         [&](Scene& s) {
             body(s, 0)->transform().SetPosition({1e-6f, 0, 0});
         }},
        {"the stage",
         [](Scene& s) { s.FindObjectOfType<MissionMangerScript>()->CurrMissionIndex = 0.5f; }},
        {"a timer", [](Scene& s) { s.FindObjectOfType<MissionMangerScript>()->NewT = 1e-3f; }},
        {"a frame more", [](Scene& s) { s.Step(1); }},
    };
    const std::uint64_t before = WorldStateHash(first);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a scene of its own, so one change cannot hide behind another. "A frame
        // more" touches no value directly and just steps the scene.
        Scene changed;
        build(changed);
        c.change(changed);
        EXPECT_NE(WorldStateHash(changed), before);
    }
    // Padded with zeros to 16 lowercase digits, so hashes line up and compare as text.
    EXPECT_EQ(FormatStateHash(0x00ab), "00000000000000ab");
}

}  // namespace
}  // namespace sawari
