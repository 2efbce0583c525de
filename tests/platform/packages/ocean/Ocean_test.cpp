#include "platform/packages/ocean/Ocean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// What floats and what is seen are the same water: every vertex of the drawn grid lies on the
// height the query gives at its (x, z), near the eye, far out and past the edge of the area.
TEST(Ocean, DrawnGridVerticesLieOnTheQueriedHeight) {
    test::TestWorld world;
    auto& ocean = world.Spawn<Ocean>("Ocean");
    ocean.surface().areaHalfSize = 150;  // the grid reaches past the area: still water there
    ocean.surface().edgeFade = 40;
    world.Simulate(2.5f);
    const Vector3 eye{13.2f, 6, -7.9f};
    ocean.BuildGrid(eye, ocean.surfaceTime(), {0.7f, 0.8f, 0.9f, 1});
    const Mesh& mesh = ocean.mesh();
    ASSERT_TRUE(mesh.IsValid());
    ASSERT_GT(mesh.vertexCount(), 1000);
    int outside = 0;
    for (const Vector3& v : mesh.vertices()) {
        Vector3 w = ocean.transform().TransformPoint(v);
        EXPECT_NEAR(w.y, ocean.GetWaterHeight(w.x, w.z), 1e-4f) << w.x << ", " << w.z;
        if (std::fabs(w.x) > 150 || std::fabs(w.z) > 150) ++outside;
    }
    EXPECT_GT(outside, 0);
    // Finest around the eye, coarser with distance; the grid is centred on the eye.
    const std::vector<Vector3>& v = mesh.vertices();
    const int n = static_cast<int>(std::lround(std::sqrt(mesh.vertexCount())));
    const int mid = n / 2;
    float nearCell = v[static_cast<size_t>(mid + 1)].x - v[static_cast<size_t>(mid)].x;
    float farCell = v[static_cast<size_t>(n - 1)].x - v[static_cast<size_t>(n - 2)].x;
    EXPECT_FLOAT_EQ(nearCell, ocean.cellSize);
    EXPECT_GT(farCell, 8 * nearCell);
    EXPECT_NEAR(ocean.transform().position().x + v[static_cast<size_t>(mid)].x, eye.x,
                ocean.cellSize / 2);
    // Normals face up, and the renderer draws the vertex colours, lit.
    for (const Vector3& normal : mesh.normals()) EXPECT_GT(normal.y, 0.5f);
    auto* renderer = ocean.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->material.vertexColors);
    EXPECT_FALSE(renderer->material.unlit);
}

// Over land the grid has no cells: a coast at x = 20 (ground rising east of it to 5 m) leaves
// only the cells with water under some corner, every wet point still in a cell; with no sea
// floor, or all of it under water, the whole grid is drawn.
TEST(Ocean, CellsOverDryLandAreLeftOut) {
    test::TestWorld world;
    auto& ocean = world.Spawn<Ocean>("Ocean");
    world.Step();
    const Vector3 eye{10, 6, 0};
    const Color sky{0.7f, 0.8f, 0.9f, 1};
    ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
    const size_t whole = ocean.mesh().triangles().size();
    const float crest = ocean.surface().amplitudeSum() + ocean.dryMargin;
    auto floor = [](float x, float) { return x > 20 ? 5.0f : -8.0f; };
    ocean.seabed = floor;
    ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
    const Mesh& mesh = ocean.mesh();
    ASSERT_TRUE(mesh.IsValid());
    const size_t trimmed = mesh.triangles().size();
    EXPECT_LT(trimmed, whole * 3 / 4);
    EXPECT_GT(trimmed, whole / 4);
    std::vector<int> used(static_cast<size_t>(mesh.vertexCount()), 0);
    auto dry = [&](int v) {
        const Vector3 w = ocean.transform().TransformPoint(mesh.vertices()[static_cast<size_t>(v)]);
        return floor(w.x, w.z) > crest;
    };
    const std::vector<int>& tri = mesh.triangles();
    for (size_t t = 0; t < tri.size(); t += 6) {
        // Each cell is two triangles a, up, up+1 / a, up+1, a+1: one corner at least is wet.
        EXPECT_FALSE(dry(tri[t]) && dry(tri[t + 1]) && dry(tri[t + 2]) && dry(tri[t + 5])) << t;
        for (size_t k = 0; k < 6; ++k) used[static_cast<size_t>(tri[t + k])] = 1;
    }
    for (int v = 0; v < mesh.vertexCount(); ++v) {
        if (!dry(v)) {
            EXPECT_TRUE(used[static_cast<size_t>(v)]) << v;
        }
    }
    // A sea floor under the water everywhere keeps every cell.
    ocean.seabed = [](float, float) { return -8.0f; };
    ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
    EXPECT_EQ(ocean.mesh().triangles().size(), whole);
}

// The colour of the drawn grid's vertex nearest (x, z), on still water.
Color ColorNear(const Ocean& ocean, float x, float z) {
    const Mesh& mesh = ocean.mesh();
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t v = 0; v < mesh.vertices().size(); ++v) {
        const Vector3 w = ocean.transform().TransformPoint(mesh.vertices()[v]);
        const float d = (w.x - x) * (w.x - x) + (w.z - z) * (w.z - z);
        if (d < bestDistance) bestDistance = d, best = v;
    }
    return mesh.colors()[best];
}

float Brightness(const Color& c) {
    return c.r + c.g + c.b;
}

float Distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Seen from above, water over a sea floor near the surface is lighter and greener than water
// over a deep one, and a floor deeper than the shallow depth shows the deep colour.
TEST(Ocean, ShallowWaterLighterThanDeep) {
    test::TestWorld world;
    auto& ocean = world.Spawn<Ocean>("Ocean");
    ocean.surface().SetWaves({});
    world.Step();
    ocean.seabed = [](float x, float) { return x > 0 ? -0.5f : -40.0f; };
    const Color sky{0.7f, 0.8f, 0.9f, 1};
    ocean.BuildGrid({0, 60, 0}, ocean.surfaceTime(), sky);
    const Color shallow = ColorNear(ocean, 6, 0), deep = ColorNear(ocean, -6, 0);
    EXPECT_GT(Brightness(shallow), Brightness(deep) + 0.3f);
    EXPECT_GT(shallow.g - shallow.b, deep.g - deep.b);
    EXPECT_LT(Distance(deep, ocean.deepColor), 0.05f);
}

// On still water the grid mirrors the horizon's colour when seen at a grazing angle and shows
// its own colour when seen from straight above; the sun's glint lights only where the mirrored
// view ray meets the sun.
TEST(Ocean, MirrorsTheSkyAtGrazingAnglesAndTheSunsGlint) {
    test::TestWorld world;
    auto& ocean = world.Spawn<Ocean>("Ocean");
    ocean.surface().SetWaves({});
    world.Step();
    ocean.reflectivity = 1;
    const Vector3 eye{0, 2, 0};
    const Color sky{0.75f, 0.82f, 0.9f, 1};
    ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
    const Color below = ColorNear(ocean, 0, 0), far = ColorNear(ocean, 0, 150);
    EXPECT_LT(Distance(below, ocean.deepColor), 0.05f);
    EXPECT_LT(Distance(far, sky), Distance(far, ocean.zenithColor));
    EXPECT_LT(Distance(far, sky), 0.1f * Distance(ocean.deepColor, sky));

    // The sun straight along the ray mirrored at (0, 9).
    struct Case {
        float x, z;
        bool lit;
    };
    for (const Case& c :
         {Case{0, 9, true}, Case{9, 9, false}, Case{-9, 9, false}, Case{0, 0, false}}) {
        ocean.toSun = Vec3::zero;
        ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
        const Color plain = ColorNear(ocean, c.x, c.z);
        ocean.toSun = Vec3::Normalize(Vector3{0, 2, 9});
        ocean.BuildGrid(eye, ocean.surfaceTime(), sky);
        const float gain = Brightness(ColorNear(ocean, c.x, c.z)) - Brightness(plain);
        if (c.lit) {
            EXPECT_GT(gain, 1.0f) << c.x << ", " << c.z;
        } else {
            EXPECT_LT(gain, 0.05f) << c.x << ", " << c.z;
        }
    }
}

// Outside the simulated area, and on its very edge, the water is still at sea level; inside it
// the waves run.
TEST(Ocean, StillWaterOutsideTheSimulatedArea) {
    OceanSurface s;
    s.seaLevel = 1.5f;
    s.areaCenter = {100, -50};
    s.areaHalfSize = 300;
    s.edgeFade = 50;
    struct Case {
        float x, z;
        bool still;
    } cases[] = {
        {401, -50, true},   // just past the east edge
        {100, -351, true},  // just past the south edge
        {-250, 300, true},  // past a corner
        {400, -50, true},   // on the edge: faded out
        {2000, 900, true},  // far away
        {100, -50, false},  // the middle
        {330, 150, false},  // inside, away from the edge
    };
    for (const Case& c : cases) {
        bool still = true;
        for (double t = 0; t < 10; t += 0.7) {
            if (s.Height(c.x, c.z, t) != s.seaLevel) still = false;
        }
        EXPECT_EQ(still, c.still) << c.x << ", " << c.z;
    }
}

// A single wave keeps its shape and travels along its direction at the deep-water phase speed
// sqrt(g L / 2π), with crests sharper than its troughs as sharpness grows, and averages to
// sea level whatever its sharpness.
TEST(Ocean, WaveTravelsAtPhaseSpeedAndAveragesToSeaLevel) {
    for (float sharpness : {1.0f, 2.0f, 3.5f}) {
        OceanSurface s;
        s.seaLevel = -0.5f;
        const float L = 24, A = 0.6f;
        s.SetWaves({{A, L, 90, sharpness, 0.3f}});      // travelling toward +X
        const double c = std::sqrt(9.81 * L / kTwoPi);  // m/s
        for (double t : {0.0, 1.3, 17.0, 3600.0}) {
            for (float x : {-7.0f, 0.0f, 5.5f}) {
                float moved = x + static_cast<float>(std::fmod(c * t, L));
                EXPECT_NEAR(s.Height(moved, 3, t), s.Height(x, 3, 0), 2e-3f)
                    << "sharpness " << sharpness << " t " << t;
            }
        }
        // Along one wavelength: mean at sea level, crest-to-trough 2A.
        double sum = 0;
        float lo = 1e9f, hi = -1e9f;
        const int samples = 4000;
        for (int i = 0; i < samples; ++i) {
            float h = s.Height(L * static_cast<float>(i) / samples, 0, 0);
            sum += h;
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
        EXPECT_NEAR(sum / samples, s.seaLevel, 1e-3) << "sharpness " << sharpness;
        EXPECT_NEAR(hi - lo, 2 * A, 1e-3f);
        if (sharpness > 1) {
            EXPECT_GT(hi - s.seaLevel, s.seaLevel - lo) << "crests stand higher than troughs sink";
        }
    }
}

// Inside a physics step the query reads the step's time, elsewhere the frame's, both scaled;
// the same steps give the same water.
TEST(Ocean, AnimatedInScaledTime) {
    struct Probe final : Behaviour {
        Ref<Ocean> ocean;
        std::vector<float> seen, expected;
        void FixedUpdate() override {
            seen.push_back(ocean->GetWaterHeight(3, 4));
            expected.push_back(ocean->surface().Height(3, 4, scene().clock().fixedTime));
        }
    };
    std::vector<float> first;
    for (int run = 0; run < 2; ++run) {
        test::TestWorld world;
        auto& ocean = world.Spawn<Ocean>("Ocean");
        auto& probe = world.Spawn<Probe>("Probe");
        probe.ocean = &ocean;
        world.scene().clock().timeScale = 0.5f;
        world.Simulate(2);
        EXPECT_NEAR(ocean.surfaceTime(), 1.0, 1e-6);
        EXPECT_FLOAT_EQ(ocean.GetWaterHeight(3, 4), ocean.surface().Height(3, 4, 1.0));
        ASSERT_NEAR(static_cast<double>(probe.seen.size()), 50, 1);  // 1 s in 0.02 s steps
        for (size_t i = 0; i < probe.seen.size(); ++i) {
            EXPECT_FLOAT_EQ(probe.seen[i], probe.expected[i]);
        }
        if (run == 0)
            first = probe.seen;
        else
            EXPECT_EQ(probe.seen, first);
    }
}

TEST(Ocean, OneOceanPerSceneAndItsEnabledFlag) {
    test::TestWorld world;
    EXPECT_EQ(Ocean::Instance(), nullptr);
    auto& first = world.Spawn<Ocean>("Sea");
    auto& second = world.Spawn<Ocean>("OtherSea");
    EXPECT_TRUE(world.Logged("'OtherSea' is ignored"));
    EXPECT_EQ(Ocean::Instance(), &first);
    EXPECT_EQ(Ocean::Instance(world.scene()), &first);
    (void)second;
    EXPECT_TRUE(first.isEnabled());
    first.SetEnabled(false);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(first.GetComponent<MeshRenderer>()->enabled());  // not drawn either
    first.SetEnabled(true);
    EXPECT_TRUE(first.GetComponent<MeshRenderer>()->enabled());
}

}  // namespace
}  // namespace sawari
