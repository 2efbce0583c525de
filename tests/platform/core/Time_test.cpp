// Frame times, time scales and fixed steps from outside (a stalled clock, a hand-set scale) keep
// the clock finite and every frame bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TestWorld.h"

namespace sawari {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Counter : public Behaviour {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST(Clock, NonFiniteFrameTimesAreIgnored) {
    test::TestWorld world;
    Counter& counter = world.Spawn<Counter>();
    for (float bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        world.scene().Frame(bad);
        EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
        EXPECT_EQ(world.scene().clock().time, 0.0);
        EXPECT_EQ(world.scene().clock().unscaledTime, 0.0);
    }
    // Physics still runs afterwards: one second of 1/60 s frames holds 50 steps of 0.02 s.
    world.Simulate(1.0f);
    EXPECT_NEAR(world.scene().clock().time, 1.0, 1e-5);
    EXPECT_EQ(counter.fixedSteps, 50);
}

TEST(Clock, TimeScaleAndFixedStepStayWithinBounds) {
    test::TestWorld world;
    struct Scale {
        float set, reads;
    } scales[] = {
        {0.5f, 0.5f},  {kNaN, 0.5f},  // refused: the last good scale stays
        {kInf, 0.5f},  {1000.0f, Clock::kMaxTimeScale},
        {-3.0f, 0.0f}, {1.0f, 1.0f},
    };
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.set);
        Time::SetTimeScale(s.set);
        EXPECT_EQ(Time::timeScale(), s.reads);
    }
    struct Step {
        float set, reads;
    } steps[] = {
        {0.01f, 0.01f},
        {kNaN, 0.01f},
        {kInf, 0.01f},
        {1e-5f, Clock::kMinFixedDeltaTime},
        {100.0f, Clock::kMaxFixedDeltaTime},
        {0.0f, Clock::kMaxFixedDeltaTime},  // not a step at all: refused
        {0.02f, 0.02f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        Time::SetFixedDeltaTime(s.set);
        EXPECT_EQ(Time::fixedDeltaTime(), s.reads);
    }
}

TEST(Clock, PhysicsStepsPerFrameAreCappedAndTheRestDropped) {
    struct Case {
        const char* what;
        float timeScale, fixedStep;  // written straight into the clock, past the setters
    } cases[] = {
        {"huge scale", 1000.0f, 0.02f}, {"endless scale", kInf, 0.02f},
        {"not a scale", kNaN, 0.02f},   {"tiny step", 1.0f, 1e-5f},
        {"no step", 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        Counter& counter = world.Spawn<Counter>();
        Clock& clock = world.scene().clock();
        clock.timeScale = c.timeScale;
        clock.fixedDeltaTime = c.fixedStep;
        for (int frame = 1; frame <= 3; ++frame) {
            world.Step();
            ASSERT_LE(counter.fixedSteps, frame * Clock::kMaxPhysicsStepsPerFrame);
            ASSERT_TRUE(std::isfinite(clock.time));
            // The physics clock keeps up with the frame clock: what it could not run is gone.
            ASSERT_NEAR(clock.time - clock.fixedTime, 0.0, clock.fixedDeltaTime + 1e-6);
        }
    }
    // A scale of 100 asks for 1.67 s in a 1/60 s frame; the cap lets 50 steps of 0.02 s run.
    test::TestWorld world;
    Counter& counter = world.Spawn<Counter>();
    Time::SetTimeScale(100);
    world.Step();
    EXPECT_EQ(counter.fixedSteps, Clock::kMaxPhysicsStepsPerFrame);
    EXPECT_NEAR(world.scene().clock().time, Clock::kMaxPhysicsStepsPerFrame * 0.02, 1e-5);
}

}  // namespace
}  // namespace sawari
