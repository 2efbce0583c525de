/*
 * Checks how coroutines started on a Behaviour are resumed, nested, stopped and freed as the scene
 * steps frame by frame. Runner supplies small routine bodies that append to a shared log, while
 * Alive counts the coroutine frames that still hold one. Each test starts bodies through
 * StartCoroutine, advances the TestWorld, then reads the log, the count and the scene's own
 * routine count. Agreement of the last two at zero shows that a stopped routine has both left the
 * scheduler and released its locals.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

// Counts live routine frames, so a test can see that a stopped routine's locals were freed.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    // Runs when the body finishes and also when a suspended frame is destroyed, so the count falls
    // either way.
    ~Alive() { --*count; }
};

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int alive = 0;
    // Alive writes through this pointer when a frame is freed, which may be after the Runner has
    // gone. Tests that destroy the component point it at a local of their own first.
    int* aliveCounter = &alive;

    Routine WaitSeconds(float s) {
        Alive a(aliveCounter);
        log.push_back("wait");
        co_await WaitForSeconds{s};
        log.push_back("waited " + std::to_string(Time::time()));
        resumedAt = Time::time();
    }
    // The name is taken by value so that the coroutine frame owns it across suspensions. With n =
    // 0 the body never suspends and logs at once.
    Routine Frames(int n, std::string name) {
        Alive a(aliveCounter);
        for (int i = 0; i < n; ++i) co_await NextFrame{};
        log.push_back(name);
    }
    // Holds no Alive itself, so while it waits only the nested Frames call adds to the count.
    Routine Parent() {
        log.push_back("parent begins");
        co_await Frames(2, "child done");
        log.push_back("parent after child");
        co_await Frames(0, "instant child");
        log.push_back("parent after instant child");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame");
    }
    // The flag is read through the pointer at each check, so it must outlive the routine.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("condition met");
    }
    // The first wait gives the test time to store the handle in self, since the body already runs
    // inside StartCoroutine before that returns. Stopping does not cut the body short on the spot;
    // it must end at the next suspension.
    Routine StopsItself() {
        Alive a(aliveCounter);
        co_await NextFrame{};
        log.push_back("stopping myself");
        StopCoroutine(self);
        co_await NextFrame{};
        log.push_back("still running");
    }
    Routine StopsItselfThenNests() {
        Alive a(aliveCounter);
        co_await NextFrame{};
        StopCoroutine(self);
        co_await Frames(3, "nested after stopping");
    }
    void LateUpdate() override {
        if (recordLateUpdate) log.push_back("LateUpdate");
    }
    bool recordLateUpdate = false;

    // Negative means the seconds wait has not resumed.
    float resumedAt = -1;
    RoutineHandle self;
};

class Routines : public ::testing::Test {
protected:
    test::TestWorld world;
    Runner& runner = world.Spawn<Runner>();
};

TEST_F(Routines, SecondsAreScaledTime) {
    Time::SetTimeScale(0.5f);
    runner.StartCoroutine(runner.WaitSeconds(1.0f));
    world.Simulate(1.9f);
    EXPECT_LT(runner.resumedAt, 0);  // only 0.95 s of game time so far
    world.Simulate(0.2f);
    // Resumed on the first frame whose game time reached one second.
    EXPECT_GE(runner.resumedAt, 1.0f);
    // At half scale a 1/60 s frame adds about 0.0083 s of game time, so the first frame past one
    // second overshoots by less than that; 1e-5 allows for rounding.
    EXPECT_LT(runner.resumedAt, 1.0f + 0.5f / 60.0f + 1e-5f);
}

TEST_F(Routines, TimeScaleZeroHoldsSecondsButNotFrames) {
    Time::SetTimeScale(0);
    runner.StartCoroutine(runner.WaitSeconds(0.1f));
    runner.StartCoroutine(runner.Frames(3, "three frames"));
    world.Step(10);
    EXPECT_LT(runner.resumedAt, 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "three frames"), 1);
    Time::SetTimeScale(1);
    world.Simulate(0.2f);
    EXPECT_GE(runner.resumedAt, 0.1f);
}

TEST_F(Routines, EndOfFrameComesAfterLateUpdate) {
    runner.recordLateUpdate = true;
    // A first frame is run and its log dropped, so the comparison below covers exactly one frame.
    world.Step();
    runner.log.clear();
    runner.StartCoroutine(runner.EndOfFrame());
    world.Step();
    EXPECT_EQ(runner.log, (std::vector<std::string>{"LateUpdate", "end of frame"}));
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirst) {
    runner.StartCoroutine(runner.Parent());
    // The body runs up to its first wait inside StartCoroutine, before any step. Frames(2) then
    // needs two steps: the first only reaches its second wait.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent begins"}));
    world.Step();
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "child done"), 0);
    world.Step();
    // The child's last frame, then the parent at once, through an instant child too.
    std::vector<std::string> tail(runner.log.end() - 4, runner.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"child done", "parent after child", "instant child",
                                              "parent after instant child"}));
    EXPECT_EQ(world.scene().routines().Count(), 0u);
    EXPECT_EQ(runner.alive, 0);
}

TEST_F(Routines, StoppedRoutinesNeverResumeAndFreeTheirState) {
    RoutineHandle waiting = runner.StartCoroutine(runner.WaitSeconds(0.05f));
    RoutineHandle parent = runner.StartCoroutine(runner.Parent());
    EXPECT_TRUE(world.scene().routines().IsRunning(waiting));
    runner.StopCoroutine(waiting);
    EXPECT_FALSE(waiting);         // the handle is cleared
    runner.StopCoroutine(parent);  // takes its nested child along
    runner.self = runner.StartCoroutine(runner.StopsItself());
    world.Simulate(0.5f);
    EXPECT_LT(runner.resumedAt, 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "child done"), 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "stopping myself"), 1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "still running"), 0);
    EXPECT_EQ(runner.alive, 0);
    EXPECT_EQ(world.scene().routines().Count(), 0u);
}

TEST_F(Routines, StoppedFromInsideStartsNoNestedRoutine) {
    runner.self = runner.StartCoroutine(runner.StopsItselfThenNests());
    // One step reaches the stop and three more would finish the nested routine, so six would
    // reveal it.
    world.Step(6);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "nested after stopping"), 0);
    EXPECT_EQ(runner.alive, 0);
    EXPECT_EQ(world.scene().routines().Count(), 0u);
}

TEST_F(Routines, HidingStopsEveryRoutineOfTheOwner) {
    for (int i = 0; i < 6; ++i) runner.StartCoroutine(runner.Frames(1, "ran"));
    runner.gameObject().SetActive(false);
    world.Step(2);
    EXPECT_TRUE(runner.log.empty());
    EXPECT_EQ(runner.alive, 0);
    EXPECT_EQ(world.scene().routines().Count(), 0u);
}

TEST_F(Routines, OwnerDestroyedOrHiddenMidWait) {
    struct Case {
        const char* what;
        std::function<void(Runner&)> end;
    } cases[] = {
        {"object destroyed", [&](Runner& r) { world.scene().Destroy(r.gameObject()); }},
        {"parent destroyed",
         [&](Runner& r) { world.scene().Destroy(r.transform().parent()->gameObject()); }},
        {"component destroyed", [&](Runner& r) { world.scene().Destroy(r); }},
        {"hidden", [&](Runner& r) { r.gameObject().SetActive(false); }},
        {"parent hidden",
         [&](Runner& r) { r.transform().parent()->gameObject().SetActive(false); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& holder = world.Create("holder");
        Runner& r = world.Create("runner", &holder.transform()).AddComponent<Runner>();
        Ref<Runner> ref(r);
        Ref<GameObject> holderRef(holder);
        int alive = 0;
        // Must be set before the routines start, because each Alive keeps the pointer it was built
        // with.
        r.aliveCounter = &alive;
        bool flag = false;
        r.StartCoroutine(r.WaitSeconds(0.1f));
        r.StartCoroutine(r.Until(&flag));
        r.StartCoroutine(r.Parent());
        world.Step();
        EXPECT_EQ(alive, 2);  // the seconds wait and the nested child
        c.end(r);
        // From here both the condition and the 0.1 s wait would be satisfied, so a routine wrongly
        // left alive would show itself.
        flag = true;
        world.Simulate(0.3f);
        EXPECT_EQ(alive, 0);  // stopped, and their frames freed
        // Empty where the Runner was destroyed; the hidden cases go on to check its log.
        if (Runner* still = ref.get()) {
            EXPECT_EQ(still->log.back(), "parent begins");  // nothing ran after it was hidden
            still->gameObject().SetActive(true);
            still->transform().parent()->gameObject().SetActive(true);
            world.Step(30);  // showing it again does not restart them
            EXPECT_EQ(still->log.back(), "parent begins");
        }
        if (holderRef) world.scene().Destroy(*holderRef);
        world.Step();
        EXPECT_EQ(world.scene().routines().Count(), 0u);
    }
}

TEST_F(Routines, ARoutineOfAnotherComponentEndsWithIt) {
    struct Case {
        const char* what;
        bool nested;  // awaited from runner's own routine, or started directly on runner
    } cases[] = {
        {"awaited by a routine of another component", true},
        {"started through another component", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runner& other = world.Spawn<Runner>("other");
        int alive = 0;
        other.aliveCounter = &alive;
        struct Caller {
            static Routine AwaitOther(Runner& self, Runner& o) {
                // The reference o is used only before the wait, so the caller can resume after
                // that component is destroyed.
                co_await o.Frames(10, "other finished");
                self.log.push_back("caller carried on");
            }
        };
        runner.log.clear();
        if (c.nested) {
            runner.StartCoroutine(Caller::AwaitOther(runner, other));
        } else {
            // Runner starts it, but the body's this is other, so destroying other has to end it
            // although runner lives on.
            runner.StartCoroutine(other.Frames(10, "other finished"));
        }
        world.Step(2);
        EXPECT_EQ(alive, 1);
        world.scene().Destroy(other);
        world.Step(12);  // the body must not run on with its component freed
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(world.scene().routines().Count(), 0u);
        if (c.nested) {
            // The awaiting routine belongs to runner and resumes once the awaited one is ended,
            // even though that one never finished.
            EXPECT_EQ(runner.log, (std::vector<std::string>{"caller carried on"}));
        }
    }
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
    bool flag = false;
    runner.StartCoroutine(runner.Until(&flag));
    world.Step(5);
    EXPECT_TRUE(runner.log.empty() || runner.log.back() != "condition met");
    flag = true;
    world.Step();
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "condition met"), 1);
}

TEST_F(Routines, InactiveOwnerStartsNothing) {
    runner.gameObject().SetActive(false);
    RoutineHandle h = runner.StartCoroutine(runner.Frames(1, "ran"));
    EXPECT_FALSE(h);
    world.Step(3);
    EXPECT_EQ(runner.alive, 0);
}

}  // namespace
}  // namespace sawari
