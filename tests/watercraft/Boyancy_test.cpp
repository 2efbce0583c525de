#include "watercraft/Boyancy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "WaterFixture.h"
#include "platform/services/Random.h"
#include "support/Expect.h"

namespace sawari {
namespace {

using test::BoxSetup;
using test::FloatingBox;
using test::kGravity;
using test::MakeFloatingBox;
using test::MakeOcean;
using test::TestWorld;

constexpr float kStep = 0.02f;  // s

// With ax 3 and ay 2 the points run x outer, z inner, centred on the object's origin (not on
// the collider's centre) at the plane's height.
TEST(Boyancy, SamplePointsCoverTheFootprint) {
    struct Case {
        float ax, ay;
        std::vector<Vector3> points;
    } cases[] = {
        // The defaults: the four corners.
        {2, 2, {{-1, 0.3f, -2}, {-1, 0.3f, 2}, {1, 0.3f, -2}, {1, 0.3f, 2}}},
        {3,
         2,
         {{-1, 0.3f, -2}, {-1, 0.3f, 2}, {0, 0.3f, -2}, {0, 0.3f, 2}, {1, 0.3f, -2}, {1, 0.3f, 2}}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        MakeOcean(world);
        FloatingBox box = MakeFloatingBox(world, {.size = {2, 0.5f, 4}, .ypos = 0.3f});
        box.object->GetComponent<BoxCollider>()->SetCenter({0.5f, 0, 0.5f});  // not followed
        box.buoyancy->ax = c.ax;
        box.buoyancy->ay = c.ay;
        world.Step();
        ASSERT_EQ(box.buoyancy->blobs.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            test::ExpectVec(box.buoyancy->blobs[i], c.points[i]);
        }
        EXPECT_EQ(box.buoyancy->sinkForces.size(), c.points.size());
        test::ExpectVec(box.rb->centerOfMass(), {0, -1, 0});
    }
}

// One physics step on a weightless 1 kg box whose four points sit alike: the change of vertical
// speed is the total force × step ÷ mass, four times one point's force.
TEST(Boyancy, ForcePerPointFollowsDepthSpeedAndSinking) {
    struct Case {
        const char* what;
        float planeHeight;  // m, world
        float riseSpeed;    // m/s
        bool sink;
        float seaLevel;
        bool oceanEnabled;
        float forcePerPoint;  // N up, less the point's sink share while sinking
    } cases[] = {
        {"on the surface, still: nothing", 0, 0, false, 0, true, 0},
        {"0.5 m under: 0.5 N up", -0.5f, 0, false, 0, true, 0.5f},
        {"0.25 m above: 0.25 N down", 0.25f, 0, false, 0, true, -0.25f},
        {"rising at 1 m/s on the surface: 0.2 N down", 0, 1, false, 0, true, -0.2f},
        {"the same height under a raised sea", 1.5f, 0, false, 2, true, 0.5f},
        {"sinking 10 m under: lift capped at 3 N", -10, 0, true, 0, true, 3},
        {"sinking 1 m under: lift under the cap", -1, 0, true, 0, true, 1},
        {"a switched-off ocean is flat at height 0", -0.5f, 0, false, 5, false, 0.5f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.scene().frameLength = kStep;
        Ocean& ocean = MakeOcean(world, c.seaLevel);
        FloatingBox box = MakeFloatingBox(world, {.at = {0, c.planeHeight, 0}, .gravity = false});
        box.buoyancy->sink = c.sink;
        ocean.SetEnabled(c.oceanEnabled);
        box.rb->SetVelocity({0, c.riseSpeed, 0});
        world.Step();
        float sinkShares = c.sink ? box.buoyancy->sinkForce : 0;
        float force = 4 * c.forcePerPoint - sinkShares;  // N, all four points
        EXPECT_NEAR(box.rb->velocity().y, c.riseSpeed + force * kStep, 1e-4f) << c.what;
        EXPECT_NEAR(box.rb->velocity().x, 0, 1e-6f) << c.what;  // only vertical forces
    }
}

// The shares come from the seeded random source: each in [0, sinkForce], together sinkForce,
// the same for the same seed.
TEST(Boyancy, SinkSharesAddUpToSinkForce) {
    auto shares = [](uint32_t seed) {
        Random::InitState(seed);
        TestWorld world;
        MakeOcean(world);
        FloatingBox box = MakeFloatingBox(world, {.gravity = false});
        box.buoyancy->ax = 3;
        box.buoyancy->ay = 4;
        box.buoyancy->sinkForce = 7.5f;
        world.Step();
        return box.buoyancy->sinkForces;
    };
    std::vector<float> a = shares(11), b = shares(11), c = shares(12);
    ASSERT_EQ(a.size(), 12u);
    for (float s : a) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 7.5f);
    }
    EXPECT_NEAR(std::accumulate(a.begin(), a.end(), 0.0f), 7.5f, 1e-4f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(*std::min_element(a.begin(), a.end()), *std::max_element(a.begin(), a.end()));
}

// At rest the points carry the weight: 4 × mag × draft = m g. Damping near critical settles it
// and it stays there.
TEST(Boyancy, FloatingBoxSettlesAtItsDraftOnStillWater) {
    struct Case {
        float mass, mag;  // kg, N/m
    } cases[] = {{20, 245.25f}, {50, 500}, {8, 400}};
    for (const Case& c : cases) {
        TestWorld world;
        MakeOcean(world);
        const float draft = c.mass * kGravity / (4 * c.mag);
        const float damp = 2 * std::sqrt(4 * c.mag * c.mass) / 4;  // critical, shared by 4
        FloatingBox box = MakeFloatingBox(
            world, {.mass = c.mass, .mag = c.mag, .damp = damp, .ypos = -0.5f, .at = {0, 0.3f, 0}});
        world.Simulate(8);
        EXPECT_NEAR(test::PlaneHeight(box), -draft, 2e-3f) << "mass " << c.mass;
        float lo = 1e9f, hi = -1e9f;
        world.Simulate(4, [&] {
            lo = std::min(lo, test::PlaneHeight(box));
            hi = std::max(hi, test::PlaneHeight(box));
        });
        EXPECT_LT(hi - lo, 1e-3f) << "mass " << c.mass;
        EXPECT_GT(box.object->transform().up().y, 0.9999f);  // level
    }
}

// A small stiff box on a long swell rides it: its height follows the water under it in phase
// and at nearly the wave's height, and no vertical force pushes it sideways.
TEST(Boyancy, RidesAPassingWaveInPhase) {
    TestWorld world;
    const float A = 0.5f, L = 40;
    Ocean& ocean = MakeOcean(world, 0, {{A, L, 0, 1, 0}});
    const float mass = 10, mag = 250;
    const float draft = mass * kGravity / (4 * mag);
    const float damp = 0.7f * 2 * std::sqrt(4 * mag * mass) / 4;
    FloatingBox box = MakeFloatingBox(
        world, {.size = {0.6f, 0.6f, 0.6f}, .mass = mass, .mag = mag, .damp = damp, .ypos = -0.3f});
    world.Simulate(6);
    std::vector<double> body, water;
    world.Simulate(10, [&] {
        Vector3 p = box.object->transform().position();
        body.push_back(test::PlaneHeight(box) + draft);
        water.push_back(ocean.GetWaterHeight(p.x, p.z));
    });
    auto mean = [](const std::vector<double>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    };
    double mb = mean(body), mw = mean(water), sbw = 0, sbb = 0, sww = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        sbw += (body[i] - mb) * (water[i] - mw);
        sbb += (body[i] - mb) * (body[i] - mb);
        sww += (water[i] - mw) * (water[i] - mw);
    }
    EXPECT_GT(sbw / std::sqrt(sbb * sww), 0.97);  // in phase
    EXPECT_NEAR(std::sqrt(sbb / sww), 1, 0.15);   // the wave's height
    float range = *std::max_element(water.begin(), water.end()) -
                  *std::min_element(water.begin(), water.end());
    EXPECT_GT(range, 1.8f * A);  // a full wave passed
    Vector3 p = box.object->transform().position();
    EXPECT_LT(std::hypot(p.x, p.z), 0.05f);
}

// Dropped from a metre above the water, a box damped near critical comes to rest without
// bouncing back out; undamped it is still bobbing seconds later.
TEST(Boyancy, DampingStopsADroppedBoxBouncing) {
    const float mass = 20, mag = 245.25f;
    const float draft = mass * kGravity / (4 * mag);
    const float critical = 2 * std::sqrt(4 * mag * mass) / 4;
    struct Result {
        int upwardCrossings;  // of the resting height, after the first touch
        float lastSecondRange;
    };
    auto drop = [&](float damp) {
        TestWorld world;
        MakeOcean(world);
        FloatingBox box = MakeFloatingBox(
            world, {.mass = mass, .mag = mag, .damp = damp, .ypos = -0.5f, .at = {0, 1.5f, 0}});
        Result r{0, 0};
        float previous = test::PlaneHeight(box) + draft;
        world.Simulate(5, [&] {
            float h = test::PlaneHeight(box) + draft;
            if (previous < 0 && h >= 0) ++r.upwardCrossings;
            previous = h;
        });
        float lo = 1e9f, hi = -1e9f;
        world.Simulate(1, [&] {
            lo = std::min(lo, test::PlaneHeight(box));
            hi = std::max(hi, test::PlaneHeight(box));
        });
        r.lastSecondRange = hi - lo;
        return r;
    };
    Result damped = drop(critical);
    EXPECT_LE(damped.upwardCrossings, 1);
    EXPECT_LT(damped.lastSecondRange, 2e-3f);
    Result undamped = drop(0);
    EXPECT_GE(undamped.upwardCrossings, 4);
    EXPECT_GT(undamped.lastSecondRange, 0.2f);
}

// Sinking caps the lift and pulls the points down by their shares: the body goes under, and
// the corner with the largest share leads, so it goes down tilted.
TEST(Boyancy, SinkingTakesTheBodyUnderTilting) {
    Random::InitState(5);
    TestWorld world;
    MakeOcean(world);
    FloatingBox box = MakeFloatingBox(world, {.mag = 10, .damp = 1, .ypos = -0.5f});
    box.buoyancy->sinkForce = 6;  // with the lift cap, 3.8 N more than the 1 kg box can bear
    world.Simulate(5);
    const float afloat = test::PlaneHeight(box);
    EXPECT_NEAR(afloat, -kGravity / 40, 0.02f);  // floating first
    box.buoyancy->Sink(true);
    world.Simulate(6);
    EXPECT_LT(test::PlaneHeight(box), -3);
    const std::vector<float>& shares = box.buoyancy->sinkForces;
    size_t heaviest =
        static_cast<size_t>(std::max_element(shares.begin(), shares.end()) - shares.begin());
    std::vector<float> heights;
    for (const Vector3& b : box.buoyancy->blobs) {
        heights.push_back(box.object->transform().TransformPoint(b).y);
    }
    size_t lowest =
        static_cast<size_t>(std::min_element(heights.begin(), heights.end()) - heights.begin());
    EXPECT_EQ(lowest, heaviest);
    float tilt = Vec3::Angle(box.object->transform().up(), Vec3::up);
    EXPECT_GT(tilt, 1.0f) << "degrees";
    // Switched back, it comes up again.
    box.buoyancy->Sink(false);
    world.Simulate(15);
    EXPECT_GT(test::PlaneHeight(box), -0.5f);
}

// Without an ocean at start-up the body gets no lift for the rest of its life; a missing box
// collider is reported once, never a crash.
TEST(Boyancy, NoOceanMeansNoLiftAndMissingPartsAreReported) {
    TestWorld world;
    FloatingBox box = MakeFloatingBox(world, {.at = {0, -2, 0}});
    world.scene().frameLength = kStep;
    world.Step();
    MakeOcean(world);  // too late: not looked up again
    world.Step(49);
    EXPECT_NEAR(box.rb->velocity().y, -kGravity * 1.0f, 0.05f);  // free fall for 1 s

    GameObject& bare = world.Create("Bare");
    bare.AddComponent<Rigidbody>();
    auto& lonely = bare.AddComponent<Boyancy>();
    world.Step(3);
    EXPECT_TRUE(world.Logged("needs a BoxCollider"));
    EXPECT_EQ(lonely.blobs.size(), 4u);
    GameObject& noBody = world.Create("NoBody");
    noBody.AddComponent<BoxCollider>();
    noBody.AddComponent<Boyancy>();
    world.Step(3);
    EXPECT_TRUE(world.Logged("needs a Rigidbody"));
}

}  // namespace
}  // namespace sawari
