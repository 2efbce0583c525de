/*
 * Checks a particle system by counting and inspecting its particles after a known number of frames
 * of 1/60 s. Quiet builds a system that emits nothing by itself, so each test turns on just the
 * source it measures, through Play or Emit, then steps the world and compares counts, motion, size
 * or colour with values worked out by hand. Much of the checking concerns work put off or left
 * out: motion is caught up when particles() is called, and undrawn systems keep only lives, yet
 * both must agree with a system watched or drawn throughout. Such comparisons rest on equal seeds
 * giving equal random numbers.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A system that waits for the test: no play on wake, no emission by rate, long-lived particles.
ParticleSystem& Quiet(test::TestWorld& world, const std::string& name = "smoke",
                      Transform* parent = nullptr) {
    world.scene().rendering = true;  // drawn: its particles get their place, speed and size
    GameObject& g = world.Create(name, parent);
    // Settings made inside this scope are in place before the component wakes, so playOnAwake is
    // already false when it is looked at.
    Scene::BuildScope build(world.scene());
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    // Longer than any test here that keeps it runs, so the living count equals the number emitted.
    ps.main.startLifetime = 100.0f;
    ps.emission.rateOverTimeMultiplier = 0;
    return ps;
}

// Expected counts are rate × time plus rate × distance, with fractions carried from frame to
// frame. In the carrying case 6 frames of 0.5 m make 3 m, and 0.5 × 3 = 1.5 gives one particle
// with half a particle still owed. Rounding each frame by itself would give 0 there, as a frame
// earns only 0.25.
TEST(ParticleSystem, RateOverTimeAndOverDistance) {
    struct Case {
        const char* what;
        float perSecond, perMetre, metresPerFrame;
        int frames, expected;
    } cases[] = {
        {"10 per second for 1 s", 10, 0, 0, 60, 10},
        {"10 per second for half a second", 10, 0, 0, 30, 5},
        {"5 per metre over 10 m", 0, 5, 1, 10, 50},
        {"0.5 per metre over 3 m: one owed half carries", 0, 0.5f, 0.5f, 6, 1},
        {"both add up", 60, 2, 1, 30, 30 + 60},
        {"standing still emits nothing by distance", 0, 5, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        auto& ps = Quiet(world);
        ps.emission.rateOverTimeMultiplier = c.perSecond;
        ps.emission.rateOverDistanceMultiplier = c.perMetre;
        ps.Play();
        for (int f = 0; f < c.frames; ++f) {
            // Moved before the step, so that the step sees this frame's distance.
            ps.transform().SetPosition(ps.transform().position() + Vector3(c.metresPerFrame, 0, 0));
            world.Step();
        }
        EXPECT_EQ(ps.particleCount(), c.expected);
    }
}

// A burst lists its time, count, number of repeats, gap between repeats and probability. Random
// counts are checked as a range, the others with lo equal to hi. Three repeats of 4 at 0, 0.1 and
// 0.2 s give 12 within the half second.
TEST(ParticleSystem, BurstsByKindOfCount) {
    struct Case {
        const char* what;
        ParticleSystem::Burst burst;
        float seconds;
        int lo, hi;  // count range expected
    } cases[] = {
        {"constant", {0, MinMaxCurve(30.0f), 1, 0.01f, 1}, 0.5f, 30, 30},
        {"two constants", {0, MinMaxCurve(5.0f, 15.0f), 1, 0.01f, 1}, 0.5f, 5, 15},
        // 8 at half the cycle (duration 2 s, burst at 1 s), × 2
        {"curve over the cycle",
         {1, MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 16)), 1, 0.01f, 1},
         1.5f,
         16,
         16},
        {"three repeats 0.1 s apart", {0, MinMaxCurve(4.0f), 3, 0.1f, 1}, 0.5f, 12, 12},
        {"never by probability", {0, MinMaxCurve(4.0f), 1, 0.01f, 0}, 0.5f, 0, 0},
        {"later than we wait", {1.9f, MinMaxCurve(4.0f), 1, 0.01f, 1}, 0.5f, 0, 0},
        // cycles start at 0, 2, 4 s
        {"once per cycle when looping", {0, MinMaxCurve(10.0f), 1, 0.01f, 1}, 4.5f, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        auto& ps = Quiet(world);
        // Longer than every wait but the looping one, so the other cases stay inside their first
        // cycle and see their burst at most once.
        ps.main.duration = 2;
        ps.emission.bursts = {c.burst};
        ps.Play();
        world.Simulate(c.seconds);
        EXPECT_GE(ps.particleCount(), c.lo);
        EXPECT_LE(ps.particleCount(), c.hi);
    }
}

// With 20 a second and a life of 0.5 s, about 10 particles are living when the cycle ends at 1 s.
// The system then has stopped emitting but still counts as alive and playing out; both isPlaying
// and IsAlive turn false once the last particle is gone.
TEST(ParticleSystem, NonLoopingCycleEndsEmissionAndParticlesPlayOut) {
    test::TestWorld world;
    auto& ps = Quiet(world);
    ps.main.duration = 1;
    ps.main.looping = false;
    ps.main.startLifetime = 0.5f;
    ps.emission.rateOverTimeMultiplier = 20;
    ps.Play();
    world.Simulate(1.0f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    const int left = ps.particleCount();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 11);  // only the last half second's are still alive
    // A little over one lifetime, so that even a particle born in the last emitting frame has
    // died.
    world.Simulate(0.55f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.isPlaying());
}

// Stop ends emission by rate but keeps the living particles, and Emit adds to them whether or not
// the system plays. Only StopAndClear removes them at once.
TEST(ParticleSystem, StopEmitsNoMoreButEmitStillWorks) {
    test::TestWorld world;
    auto& ps = Quiet(world);
    ps.main.maxParticles = 25;
    ps.emission.rateOverTimeMultiplier = 60;
    ps.Play();
    world.Step(10);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Stop();
    world.Step(10);
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.IsAlive());  // particles remain
    // 10 are living, so 15 of the 30 fit under the cap of 25.
    ps.Emit(30);                // capped by maxParticles
    EXPECT_EQ(ps.particleCount(), 25);
    ps.emission.enabled = false;
    ps.Play();
    world.Step(10);  // emission off: no rate, no bursts
    EXPECT_EQ(ps.particleCount(), 25);
    ps.StopAndClear();
    EXPECT_FALSE(ps.IsAlive());
}

// Each particle dies when its own life is up, whatever the lives of those born before it.
TEST(ParticleSystem, EachParticleLivesItsOwnLifetime) {
    struct Case {
        const char* what;
        float firstLife, secondLife;  // s: 10 born at 0 s, then 5 born at 0.1 s
        int at035, at105, at115;      // living at 0.35 s, 1.05 s and 1.15 s
    } cases[] = {
        {"a shorter life born later dies first", 1.0f, 0.2f, 10, 0, 0},
        {"a longer life born later outlives the first", 0.2f, 1.0f, 5, 5, 0},
        {"equal lives die in turn", 1.0f, 1.0f, 15, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        auto& ps = Quiet(world);
        ps.main.startLifetime = c.firstLife;
        ps.Emit(10);
        world.Simulate(0.1f);
        // A particle takes its lifetime at birth, so this changes only the five emitted next, not
        // the ten already flying.
        ps.main.startLifetime = c.secondLife;
        ps.Emit(5);
        world.Simulate(0.25f);
        EXPECT_EQ(ps.particleCount(), c.at035);
        // The list must hold the living only, in step with the count, even when the dead lie in
        // the middle or at the front of the birth order.
        EXPECT_EQ(static_cast<int>(ps.particles().size()), c.at035);
        world.Simulate(0.7f);
        EXPECT_EQ(ps.particleCount(), c.at105);
        world.Simulate(0.1f);
        EXPECT_EQ(ps.particleCount(), c.at115);
        EXPECT_EQ(ps.IsAlive(), c.at115 > 0);
    }
}

// At its cap a system goes on emitting as particles die: the dead make room at once.
TEST(ParticleSystem, AtItsCapTheDeadMakeRoom) {
    test::TestWorld world;
    auto& ps = Quiet(world);
    ps.main.maxParticles = 10;
    ps.main.startLifetime = 0.1f;
    // 300 a second is 5 a frame, and a life of 0.1 s is 6 frames.
    ps.emission.rateOverTimeMultiplier = 300;  // 30 would live at once without the cap
    ps.Play();
    for (int second = 0; second < 3; ++second) {
        world.Simulate(1.0f);
        EXPECT_EQ(ps.particleCount(), 10);
        // Nothing past its life may stay in the list, or it would take up room under the cap.
        for (const auto& p : ps.particles()) EXPECT_LT(p.age, p.lifetime);
    }
}

// With no shape the particle leaves the system's own position along its +Z, here turned to world
// +X, so the start speed of 2 m/s shows in x alone and gravity in y alone.
TEST(ParticleSystem, ParticlesFlyFromTheShapeAndFall) {
    test::TestWorld world;
    auto& ps = Quiet(world);
    ps.shape.type = ParticleSystem::ShapeType::None;
    ps.main.startSpeed = 2.0f;
    ps.main.gravityModifier = 1;
    ps.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps.transform().SetPosition({0, 10, 0});
    ps.transform().SetRotation(Quat::AngleAxis(90, Vec3::up));  // +Z turns into +X
    ps.Emit(1);
    world.Simulate(1.0f);  // 60 steps of 1/60 s
    const auto& p = ps.particles().at(0);
    EXPECT_NEAR(p.position.x, 2.0f, 1e-4f);
    // Semi-implicit Euler: y = 10 - g h² n(n+1)/2 with h = 1/60, n = 60.
    EXPECT_NEAR(p.position.y, 10 - 9.81f * 61.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
}

// Nobody draws a headless run, so motion waits until the particles are looked at: a system
// looked at only at the end shows what one looked at every frame shows.
TEST(ParticleSystem, LookedAtLateLooksTheSameAsLookedAtEveryFrame) {
    struct Case {
        const char* what;
        ParticleSystem::SimulationSpace space;
        float gravity;
        float turnPerFrame;  // degrees about +X: a local system's pull changes as it turns
    } cases[] = {
        {"world space, rising smoke", ParticleSystem::SimulationSpace::World, -0.03f, 0},
        {"world space, falling sparks", ParticleSystem::SimulationSpace::World, 1, 3},
        {"local space, turning while it falls", ParticleSystem::SimulationSpace::Local, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        auto& watched = Quiet(world, "watched");
        auto& unwatched = Quiet(world, "unwatched");
        // Both get the same settings and the same path; the one difference is how often
        // particles() is called on them.
        for (ParticleSystem* ps : {&watched, &unwatched}) {
            ps->main.simulationSpace = c.space;
            ps->main.gravityModifier = c.gravity;
            // Shorter than the 2 s run, so some particles die before the unwatched system is first
            // looked at. About 40 × 1.5 = 60 are left, above the 40 asked for below.
            ps->main.startLifetime = 1.5f;
            ps->emission.rateOverTimeMultiplier = 40;
            ps->overLifetime.enabled = true;
            ps->overLifetime.endSizeMultiplier = 3;
            ps->overLifetime.endColorMultiplier = Color(1, 0.5f, 0.5f, 0);
            ps->Play();
        }
        // Asking for particles() brings the motion up to date, so the watched system moves frame
        // by frame. The other must later replay each frame's pull, including the direction it had
        // in a local system turned 3 degrees a frame.
        world.Simulate(2.0f, [&] {
            for (ParticleSystem* ps : {&watched, &unwatched}) {
                Transform& t = ps->transform();
                t.SetPosition(t.position() + Vector3(0.1f, 0, 0.05f));
                t.SetRotation(Quat::AngleAxis(c.turnPerFrame, Vec3::right) * t.rotation());
            }
            (void)watched.particles();
        });
        const auto& a = watched.particles();
        const auto& b = unwatched.particles();
        // Checked before the loop, which uses one index for both lists.
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GT(a.size(), 40u);
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_LT(Vec3::Distance(a[i].position, b[i].position), 1e-4f) << i;
            EXPECT_LT(Vec3::Distance(a[i].velocity, b[i].velocity), 1e-4f) << i;
            EXPECT_EQ(watched.SizeOf(a[i]), unwatched.SizeOf(b[i])) << i;
            EXPECT_EQ(watched.ColorOf(a[i]).a, unwatched.ColorOf(b[i]).a) << i;
        }
    }
}

// Nothing drawn, a particle is only its life: the system lives, counts and dies as a drawn one
// does (the same random numbers, in the same order), and a frame drawn later shows none of it.
TEST(ParticleSystem, UnseenParticlesLiveAndDieAsDrawnOnes) {
    using Shape = ParticleSystem::ShapeType;
    struct Case {
        const char* what;
        Shape shape;
        bool randomLife;
        bool bursts;
    } cases[] = {
        {"cone, lives between two constants", Shape::Cone, true, false},
        {"sphere, lives between two constants, with bursts", Shape::Sphere, true, true},
        {"no shape, one life, with bursts", Shape::None, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld drawn, unseen;
        ParticleSystem* systems[2] = {&Quiet(drawn), &Quiet(unseen)};
        // After Quiet, which turns rendering on.
        unseen.scene().rendering = false;
        for (ParticleSystem* ps : systems) {
            ps->shape.type = c.shape;
            ps->main.startLifetime = c.randomLife ? MinMaxCurve(0.1f, 0.6f) : MinMaxCurve(0.3f);
            // Size and speed are random too, though an unseen particle needs neither. Their
            // numbers must still be drawn from the sequence, or the next particle's lifetime would
            // differ between the two worlds.
            ps->main.startSize = MinMaxCurve(0.5f, 2.0f);
            ps->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
            ps->main.duration = 0.5f;
            ps->emission.rateOverTimeMultiplier = 45;
            if (c.bursts) ps->emission.bursts = {{0.1f, MinMaxCurve(2.0f, 9.0f), 3, 0.05f, 0.7f}};
            ps->Play();
        }
        for (int frame = 0; frame < 90; ++frame) {
            // The longest life is 0.6 s, or 36 frames, so the 50 frames from here on leave both
            // systems empty at the end.
            if (frame == 40) {
                for (ParticleSystem* ps : systems) ps->Stop();
            }
            drawn.Step();
            unseen.Step();
            ASSERT_EQ(systems[0]->particleCount(), systems[1]->particleCount()) << frame;
            ASSERT_EQ(systems[0]->IsAlive(), systems[1]->IsAlive()) << frame;
            const auto& a = systems[0]->particles();
            const auto& b = systems[1]->particles();
            for (size_t i = 0; i < a.size(); ++i) {
                ASSERT_EQ(a[i].lifetime, b[i].lifetime) << frame << " " << i;
                ASSERT_EQ(a[i].age, b[i].age) << frame << " " << i;
            }
            if (frame == 20) {
                // Makes sure that the size check below has particles to look at.
                ASSERT_GT(a.size(), 5u);
                unseen.scene().rendering = true;  // drawn from now on
                // Particles born unseen have no size, and switching drawing on doesn't give them
                // one. Counts, ages and lifetimes go on being compared after the switch.
                for (const auto& p : b) EXPECT_EQ(systems[1]->SizeOf(p), 0);
            }
        }
        EXPECT_FALSE(systems[1]->IsAlive());
    }
}

// Nothing is stepped after Emit, so positions and velocities are those at birth, before any
// motion. The lower bound of 15 degrees keeps a cone that sends everything straight ahead from
// passing.
TEST(ParticleSystem, ConeKeepsDirectionsWithinItsAngle) {
    test::TestWorld world;
    auto& ps = Quiet(world);
    ps.shape.angle = 20;
    ps.Emit(300);
    float widest = 0;
    for (const auto& p : ps.particles()) {
        widest = std::max(widest, Vec3::Angle(p.velocity, Vec3::forward));
        EXPECT_NEAR(Vec3::Magnitude(p.velocity), 5, 1e-4f);  // default start speed
        EXPECT_LE(Vec3::Magnitude(p.position), 1 + 1e-5f);   // on the unit base disc
    }
    EXPECT_LE(widest, 20.01f);
    EXPECT_GT(widest, 15);  // actually spreads
}

// Each world has its own random sequence with the same start. If the two shared one, pb would get
// the numbers after pa's and its velocities would differ.
TEST(ParticleSystem, SameSeedSameParticles) {
    test::TestWorld a, b;
    auto& pa = Quiet(a);
    auto& pb = Quiet(b);
    pa.Emit(20);
    pb.Emit(20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pa.particles()[i].velocity, pb.particles()[i].velocity);
}

// The parent emits nothing itself, so whatever life it reports comes from its child. Play and Stop
// on the parent reach the child; IsAlive does so too unless given false.
TEST(ParticleSystem, ChildSystemsFollowPlayStopAndAlive) {
    test::TestWorld world;
    auto& parent = Quiet(world, "exhaust");
    auto& child = Quiet(world, "sparks", &parent.transform());
    child.emission.rateOverTimeMultiplier = 60;
    child.main.startLifetime = 0.1f;
    parent.Play();
    EXPECT_TRUE(child.isEmitting());
    world.Step(5);
    EXPECT_GT(child.particleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(child.isEmitting());
    EXPECT_TRUE(parent.IsAlive());        // through the child's particles
    EXPECT_FALSE(parent.IsAlive(false));  // none of its own
    // 10 frames are about 0.167 s, past the child's particle life of 0.1 s.
    world.Step(10);
    EXPECT_FALSE(parent.IsAlive());
}

// No Play call is made: waking at the end of the build scope starts the system, with the burst at
// 0 s already set.
TEST(ParticleSystem, PlayOnAwakeStartsAndLifetimeFades) {
    test::TestWorld world;
    world.scene().rendering = true;
    GameObject& g = world.Create("dust");
    ParticleSystem* ps;
    {
        Scene::BuildScope build(world.scene());
        ps = &g.AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1.0f;
        ps->main.startSize = 2.0f;
        ps->overLifetime.enabled = true;
        ps->overLifetime.endSizeMultiplier = 3;
        ps->overLifetime.endColorMultiplier = Color(1, 1, 1, 0);
        ps->emission.rateOverTimeMultiplier = 0;
        ps->emission.bursts = {{0, MinMaxCurve(1.0f), 1, 0.01f, 1}};
    }
    EXPECT_TRUE(ps->isPlaying());
    world.Simulate(0.5f);  // the burst particle is half a second old
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    // Taken from the particle itself, as its birth may fall a frame off; 0.02 allows for one frame
    // of 1/60 s. At u = 0.5 the size is 2 × (1 + 2 × 0.5) = 4 and the alpha 0.5.
    const float u = p.age / p.lifetime;
    EXPECT_NEAR(u, 0.5f, 0.02f);
    EXPECT_NEAR(ps->SizeOf(p), 2 * (1 + 2 * u), 1e-4f);
    EXPECT_NEAR(ps->ColorOf(p).a, 1 - u, 1e-4f);
    // Switched off it shows nothing; switched on again it plays afresh.
    g.SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    g.SetActive(true);
    EXPECT_TRUE(ps->isEmitting());
    // The clock starts again from 0 instead of going on from the half second already played.
    EXPECT_EQ(ps->time(), 0);
}

}  // namespace
}  // namespace sawari
