/*
 * Pins down the order in which one frame runs script hooks, physics steps, coroutines, delayed
 * calls and engine systems, and how frame time is turned into fixed steps. Components and a scene
 * system append their names to one shared list, which the fixture owns and publishes through
 * g_calls; the tests run frames and compare the whole list or count its entries. Further tests
 * cover capped long frames, objects created in the middle of a frame and destruction at the end of
 * a phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/TestWorld.h"

namespace sawari {
namespace {

// Null outside a running test, when Record drops what it is told.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    std::string id;
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Record(const char* hook) {
        if (g_calls) g_calls->push_back(id + "." + hook);
    }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the members are destroyed, so hooks called while the world is torn down find no
    // list and are dropped.
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    test::TestWorld world;
};

TEST_F(FrameOrder, HooksRunInFrameOrderWithSeveralPhysicsSteps) {
    world.scene().frameLength = 0.05f;  // 2 physics steps (0.02 s) in the first frame
    world.Spawn<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.FixedUpdate",
                                               "r.Update", "r.LateUpdate"}));
    // The 0.01 s left over joins the next frame: 0.06 s makes three steps.
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.FixedUpdate", "r.FixedUpdate",
                                               "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameOrder, TimeScaleZeroRunsNoPhysicsStep) {
    world.Spawn<Recorder>();
    world.Step();
    calls.clear();
    Time::SetTimeScale(0);
    world.Step(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 3);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    // Resuming does not catch up the paused time in a burst of physics steps.
    Time::SetTimeScale(1);
    calls.clear();
    world.Step();
    // The first frame left 1/60 s, short of a step; with this one it makes 0.033 s, so one step.
    // Counting the three paused frames too would give 0.083 s and four steps.
    EXPECT_LE(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), 1);
}

// Records the engine phases around the components.
class PhaseRecorder : public SceneSystem {
public:
    explicit PhaseRecorder(Scene&) {}
    void PhysicsStep(float) override { Record("physics"); }
    void AfterPhysicsStep() override { Record("triggers"); }
    void Animate(float) override { Record("animate"); }
    void AnimateIK() override { Record("ik"); }
    void BeforeRender() override { Record("beforeRender"); }  // drawn or not
    void EndFrame() override { Record("end"); }
    // Writes to the same list as the components, so one comparison covers both.
    static void Record(const char* what) {
        if (g_calls) g_calls->push_back(std::string("sys.") + what);
    }
};

class Waiter : public Recorder {
public:
    Waiter() : Recorder("w") {
        RegisterCall("Ping", [this] { Record("Ping"); });
    }
    // Does not call the base hook, so no "w.Start" is recorded.
    void Start() override {
        StartCoroutine(Loop<WaitForFixedUpdate>("afterFixed"));
        StartCoroutine(Loop<NextFrame>("nextFrame"));
        StartCoroutine(Loop<WaitForEndOfFrame>("endOfFrame"));
    }
    void Update() override {
        Recorder::Update();
        // With no delay the call still waits its turn: it runs later in this frame, after the
        // coroutines that waited for NextFrame.
        Invoke("Ping", 0);
    }
    template <class Wait>
    Routine Loop(const char* name) {
        for (;;) {
            // Waiting comes first, so each entry marks the moment a wait ended, not the start of
            // the coroutine.
            co_await Wait{};
            Record(name);
        }
    }
};

TEST_F(FrameOrder, EveryPhaseInItsPlace) {
    world.scene().frameLength = 0.02f;
    world.scene().System<PhaseRecorder>();
    world.Spawn<Waiter>();
    // Start launches the coroutines in the first frame; the second lets them settle, so the
    // recorded third frame shows the steady order.
    world.Step(2);
    calls.clear();
    world.Step();
    // WaitForFixedUpdate resumes before the physics system steps, and LateUpdate comes after
    // animation and IK.
    EXPECT_EQ(calls, (std::vector<std::string>{"w.FixedUpdate", "w.afterFixed", "sys.physics",
                                               "sys.triggers", "w.Update", "w.nextFrame", "w.Ping",
                                               "sys.animate", "sys.ik", "w.LateUpdate",
                                               "sys.beforeRender", "w.endOfFrame", "sys.end"}));
}

// A mission timer as the errand scripts keep one: frame time added every frame, whole seconds
// compared with a constant.
class MissionTimer : public Behaviour {
public:
    float timer = 0;
    std::vector<int> wholeSeconds;
    std::vector<float> fixedDeltas;
    void Update() override {
        timer += Time::deltaTime();
        int whole = static_cast<int>(timer);
        // A number is added only when the whole second changes: 0.98 + 0.1 gives 1.08 and adds 1.
        // A frame of more than a second could go from 0 to 2 and leave a gap.
        if (wholeSeconds.empty() || wholeSeconds.back() != whole) wholeSeconds.push_back(whole);
    }
    void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
};

TEST_F(FrameOrder, LongFramesAreCappedSoTimersNeverSkipASecond) {
    MissionTimer& t = world.Spawn<MissionTimer>();
    // Hitches of every size between normal frames.
    for (float hitch : {5.0f, 0.5f, 2.0f, 0.016f, 30.0f, 1.0f, 0.12f}) {
        world.scene().Frame(hitch);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), std::min(hitch, 0.1f));
        // Twenty frames of 1/60 s put a third of a second between hitches, so the long frames fall
        // at different points within a second.
        world.Step(20);
    }
    world.Simulate(3.0f);
    // Every whole second shows up, in order, so a "== 54" check cannot be jumped over.
    for (size_t i = 0; i < t.wholeSeconds.size(); ++i) EXPECT_EQ(t.wholeSeconds[i], int(i));
    // Keeps the loop above from passing on too few entries.
    EXPECT_GE(t.wholeSeconds.back(), 3);
    // Inside physics steps the frame time is the fixed step.
    for (float d : t.fixedDeltas) ASSERT_EQ(d, 0.02f);
    // Five physics steps fit in a capped frame.
    size_t before = t.fixedDeltas.size();
    world.scene().Frame(10.0f);
    EXPECT_EQ(t.fixedDeltas.size() - before, 5u);
}

class Creator : public Behaviour {
public:
    // One object is enough; without the flag each frame would add another.
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        gameObject().scene().CreateObject("late").AddComponent<Recorder>("late");
    }
};

TEST_F(FrameOrder, ComponentCreatedMidFrameStartsBeforeItsFirstUpdate) {
    world.scene().frameLength = 0.02f;  // exactly one physics step per frame
    world.Spawn<Creator>();
    world.Step();
    // Created during the update phase: woken at once, started before its first update.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update",
                                               "late.LateUpdate"}));
}

class FixedCreator : public Behaviour {
public:
    bool made = false;
    void FixedUpdate() override {
        if (made) return;
        made = true;
        gameObject().scene().CreateObject("late").AddComponent<Recorder>("late");
    }
};

TEST_F(FrameOrder, ComponentCreatedInAPhysicsStepUpdatesTheSameFrame) {
    world.scene().frameLength = 0.02f;
    world.Spawn<FixedCreator>();
    world.Step();
    // The step it was made in does not reach it, so there is no FixedUpdate, but the update phase
    // comes later and starts it first.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                               "late.Update", "late.LateUpdate"}));
}

TEST_F(FrameOrder, DestroyRunsDisableAndDestroyAtPhaseEnd) {
    auto& r = world.Spawn<Recorder>();
    Ref<Recorder> ref(r);
    world.Step();
    calls.clear();
    world.scene().Destroy(r.gameObject());
    EXPECT_TRUE(ref);  // still there until the phase ends
    world.Step();
    EXPECT_FALSE(ref);
    // No Update in between: the object goes before the frame's hooks could reach it.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

}  // namespace
}  // namespace sawari
