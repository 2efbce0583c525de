/*
 * Checks calls that a behaviour registers by name and asks to run after a delay, once or
 * repeatedly. The tests spawn an Engine in a test world, queue names with Invoke or
 * InvokeRepeating, and move time on with Simulate or Step. Results are read from the owner's own
 * record or, where the owner may be destroyed on the way, from locals of the test.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace sawari {
namespace {

class Engine : public Behaviour {
public:
    Engine() {
        // Invoke looks a call up by its name, so the names are registered before anyone can ask
        // for them.
        RegisterCall("EngineOn", [this] { calls.push_back("on@" + std::to_string(Time::time())); });
        RegisterCall("EngineOff", [this] { calls.push_back("off"); });
    }
    std::vector<std::string> calls;
    int* counter = nullptr;
};

TEST(DelayedCall, RunsOnceWhenDueInScaledTime) {
    test::TestWorld world;
    Engine& e = world.Spawn<Engine>();
    Time::SetTimeScale(0.5f);
    e.Invoke("EngineOn", 0.25f);
    EXPECT_TRUE(e.IsInvoking("EngineOn"));
    EXPECT_FALSE(e.IsInvoking("EngineOff"));
    world.Simulate(0.45f);  // 0.225 s of game time
    EXPECT_TRUE(e.calls.empty());
    // 0.55 s in all makes 0.275 s of game time, past the 0.25 s delay.
    world.Simulate(0.1f);
    ASSERT_EQ(e.calls.size(), 1u);
    EXPECT_FALSE(e.IsInvoking("EngineOn"));
    world.Simulate(1);
    EXPECT_EQ(e.calls.size(), 1u);
}

TEST(DelayedCall, CancelByNameLeavesTheOthers) {
    test::TestWorld world;
    Engine& e = world.Spawn<Engine>();
    e.Invoke("EngineOn", 0.1f);
    e.Invoke("EngineOff", 0.1f);
    e.CancelInvoke("EngineOn");
    world.Simulate(0.2f);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"off"}));
    e.Invoke("EngineOn", 0.1f);
    e.Invoke("EngineOff", 0.1f);
    e.CancelInvoke();  // every name
    world.Simulate(0.2f);
    // Still the one "off" from the first half: the second pair was cancelled before it came due.
    EXPECT_EQ(e.calls.size(), 1u);
}

TEST(DelayedCall, DestroyedOwnerNeverRuns) {
    test::TestWorld world;
    int ran = 0;
    struct Case {
        const char* what;
        std::function<void(Engine&)> end;
    } cases[] = {
        {"object destroyed", [&](Engine& e) { world.scene().Destroy(e.gameObject()); }},
        {"component destroyed", [&](Engine& e) { world.scene().Destroy(e); }},
        {"destroyed at once", [&](Engine& e) { world.scene().DestroyImmediate(e.gameObject()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine& e = world.Spawn<Engine>();
        // The counter belongs to the test, so it can be read after the owner is gone.
        e.RegisterCall("Count", [&ran] { ++ran; });
        e.Invoke("Count", 0.05f);
        c.end(e);
        world.Simulate(0.2f);
    }
    EXPECT_EQ(ran, 0);
}

TEST(DelayedCall, UnknownNameIsLoggedOnce) {
    test::TestWorld world;
    Engine& e = world.Spawn<Engine>();
    // Engine registers no such name, so neither request can run; the two must leave a single line.
    e.Invoke("DelayedDeactivate", 0);
    e.Invoke("DelayedDeactivate", 0);
    world.Step();
    EXPECT_EQ(std::count_if(world.log().begin(), world.log().end(),
                            [](const std::string& l) {
                                return l.find("DelayedDeactivate") != std::string::npos;
                            }),
              1);
}

TEST(DelayedCall, RepeatingCallKeepsItsRhythm) {
    test::TestWorld world;
    Engine& e = world.Spawn<Engine>();
    e.InvokeRepeating("EngineOff", 0.1f, 0.25f);
    world.Simulate(0.95f);  // due at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(e.calls.size(), 4u);
    e.CancelInvoke("EngineOff");
    // A cancelled rhythm must not go on: the next runs would have come at 1.1, 1.35, 1.6 and 1.85.
    world.Simulate(1);
    EXPECT_EQ(e.calls.size(), 4u);
}

TEST(DelayedCall, ACallMayChangeItsOwnerWhileItRuns) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> during;
    } cases[] = {
        // A new name can move the list the running call sits in.
        {"registers more names",
         [](Engine& e) {
             for (int i = 0; i < 8; ++i) e.RegisterCall("Extra" + std::to_string(i), [] {});
         }},
        {"replaces itself", [](Engine& e) { e.RegisterCall("Work", [] {}); }},
        {"destroys its object at once",
         [](Engine& e) { e.scene().DestroyImmediate(e.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        Engine& e = world.Spawn<Engine>();
        int ran = 0;
        std::string label = c.what;  // read after the change, from the call's own copy
        std::string seen;
        // during may replace, move or free the stored call while this one runs. Reading label
        // afterwards only works if the running closure is still alive, which is what seen checks.
        e.RegisterCall("Work", [&e, &c, &ran, &seen, label] {
            c.during(e);
            seen = label;
            ++ran;
        });
        e.Invoke("Work", 0);
        // The second frame would show up a call that stayed queued after its run.
        world.Step(2);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(seen, c.what);
    }
}

}  // namespace
}  // namespace sawari
