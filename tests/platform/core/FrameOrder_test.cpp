#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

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
}

TEST_F(FrameOrder, DeltaTimeIsCappedAtMaximum) {
    world.Spawn<Recorder>();
    world.scene().Frame(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

class Creator : public Behaviour {
public:
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        gameObject().scene().CreateObject("late").AddComponent<Recorder>("late");
    }
};

TEST_F(FrameOrder, ComponentCreatedMidFrameStartsBeforeItsFirstUpdate) {
    world.Spawn<Creator>();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    world.Step();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "late.Start");
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "late.Update") - calls.begin(),
              std::find(calls.begin(), calls.end(), "late.FixedUpdate") - calls.begin() + 1);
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
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

}  // namespace
}  // namespace sawari
