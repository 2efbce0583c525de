#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "game/content/GameContent.h"
#include "game/vehicles/WorldGrounds.h"
#include "game/world/Layers.h"
#include "game/world/WorldShape.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Beside the game's assets folder, wherever the tests run from.
std::string Fixture(const GameContent& content) {
    return (std::filesystem::path(content.assets.root()).parent_path() / "tests/world/fixture" /
            "small.json")
        .string();
}

// The height of the drawn ground under (x, z): the triangle of some chunk's mesh that holds the
// point, by barycentric weights; NaN when no chunk covers it.
float DrawnHeight(const Terrain& terrain, float x, float z) {
    for (const Ref<MeshRenderer>& r : terrain.chunks()) {
        const Mesh& mesh = *r->gameObject().GetComponent<MeshFilter>()->mesh;
        const Transform& t = r->transform();
        const auto& v = mesh.vertices();
        const auto& tri = mesh.triangles();
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            Vector3 a = t.TransformPoint(v[tri[i]]), b = t.TransformPoint(v[tri[i + 1]]),
                    c = t.TransformPoint(v[tri[i + 2]]);
            float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(d) < 1e-9f) continue;
            float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            float wc = 1 - wa - wb;
            if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
            return wa * a.y + wb * b.y + wc * c.y;
        }
    }
    return std::numeric_limits<float>::quiet_NaN();
}

class SmallWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameLayers();
        result = content.loader.Load(world.scene(), Fixture(content));
        ASSERT_TRUE(result.ok()) << result.Report();
        terrain = world.scene().FindObjectOfType<Terrain>();
        ASSERT_TRUE(terrain);
        shape = WorldShape::Find(world.scene());
        ASSERT_TRUE(shape);
    }
    GameContent content;
    TestWorld world;
    SceneLoadResult result;
    Terrain* terrain = nullptr;
    WorldShape* shape = nullptr;
};

// A car dropped on a hillside settles with each wheel's contact on the drawn ground
// (within 3 cm), and the contact's surface is the tile's grass; on the lane it is asphalt.
TEST_F(SmallWorld, WheelsRestOnTheDrawnGroundAndKnowItsSurface) {
    world.Simulate(4);
    auto grass = content.assets.GetPhysicMaterial(kGrassMaterial);
    auto asphalt = content.assets.GetPhysicMaterial(kAsphaltMaterial);
    const struct {
        const char* car;
        const PhysicMaterial* surface;
        float above;  // m the surface sits over the drawn ground
    } cases[] = {{"Car", grass.get(), 0}, {"Car on the lane", asphalt.get(), 0.06f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        GameObject* bike = world.scene().Find(c.car);
        ASSERT_TRUE(bike);
        int grounded = 0;
        std::vector<WheelCollider*> wheels;
        bike->GetComponentsInChildren<WheelCollider>(wheels);
        for (WheelCollider* w : wheels) {
            WheelHit hit;
            if (!w->GetGroundHit(hit)) continue;
            ++grounded;
            float drawn = DrawnHeight(*terrain, hit.point.x, hit.point.z);
            ASSERT_FALSE(std::isnan(drawn));
            EXPECT_NEAR(hit.point.y, drawn + c.above, 0.03f);
            ASSERT_TRUE(hit.collider);
            EXPECT_EQ(hit.collider->sharedMaterial().get(), c.surface);
        }
        // Parked with its brakes held, the car on the bumpy hillside may stand on three wheels.
        EXPECT_GE(grounded, c.surface == asphalt.get() ? 4 : 3);
    }
}

// The drawn ground's brightness at a point of its grid: its vertex colour's sum.
float GroundBrightness(const Terrain& terrain, float x, float z) {
    for (const Ref<MeshRenderer>& r : terrain.chunks()) {
        const Mesh& mesh = *r->gameObject().GetComponent<MeshFilter>()->mesh;
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            const Vector3 w = r->transform().TransformPoint(mesh.vertices()[i]);
            if (std::fabs(w.x - x) > 0.01f || std::fabs(w.z - z) > 0.01f) continue;
            const Color& c = mesh.colors()[i];
            return c.r + c.g + c.b;
        }
    }
    return std::numeric_limits<float>::quiet_NaN();
}

// Ground that walls or a roof hide part of the sky from is darker once the scene starts; open
// ground keeps its colour.
TEST_F(SmallWorld, GroundBesideAWallOrUnderARoofIsDarker) {
    auto solid = [&](const char* name, const Vector3& at, const Vector3& size) {
        GameObject& g = world.scene().CreateObject(name);
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider>().SetSize(size);
    };
    // The yard's ground lies at 3.5 m; grid points every 4 m from -64.
    solid("Wall", {-30, 6.5f, -33}, {14, 6, 0.4f});
    solid("Roof", {-40, 7.5f, -28}, {5, 0.3f, 5});
    const struct {
        const char* name;
        float x, z;
        float most, least;  // of the brightness it had before
    } cases[] = {
        {"a metre from the wall", -32, -32, 0.85f, 0.4f},
        {"under the roof", -40, -28, 0.85f, 0.2f},
        {"open ground", -24, -24, 1.0f, 1.0f},
    };
    float before[3];
    for (int i = 0; i < 3; ++i) before[i] = GroundBrightness(*terrain, cases[i].x, cases[i].z);
    world.Step();
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        ASSERT_FALSE(std::isnan(before[i])) << c.name;
        const float ratio = GroundBrightness(*terrain, c.x, c.z) / before[i];
        EXPECT_LE(ratio, c.most + 1e-5f) << c.name;
        EXPECT_GE(ratio, c.least - 1e-5f) << c.name;
    }
}

// The ground is exactly flat inside a flat zone and rough outside; the same seed gives the
// same heights, another seed other heights.
TEST_F(SmallWorld, FlatZonesHoldTheirHeightAndTheNoiseFollowsTheSeed) {
    for (float x : {-37.0f, -30.0f, -23.0f}) {
        for (float z : {-35.0f, -30.0f, -25.0f}) {
            EXPECT_FLOAT_EQ(shape->Height(x, z), 3.5f);
            EXPECT_NEAR(DrawnHeight(*terrain, x, z), 3.5f, 1e-4f);
        }
    }
    WorldShape other;
    other.seed = shape->seed;
    other.hillHeight = shape->hillHeight;
    other.hillScale = shape->hillScale;
    other.calmCentre = shape->calmCentre;
    other.calmRadius = shape->calmRadius;
    other.boundsMin = shape->boundsMin;
    other.boundsMax = shape->boundsMax;
    other.coastX = shape->coastX;
    float differ = 0;
    for (float x = -60; x <= 60; x += 7.5f) {
        for (float z = -60; z <= 60; z += 7.5f) {
            EXPECT_EQ(other.NaturalHeight(x, z), shape->NaturalHeight(x, z));
        }
    }
    other.seed = shape->seed + 1;
    for (float x = -60; x <= 60; x += 7.5f) {
        for (float z = -60; z <= 60; z += 7.5f) {
            differ =
                std::max(differ, std::fabs(other.NaturalHeight(x, z) - shape->NaturalHeight(x, z)));
        }
    }
    EXPECT_GT(differ, 1.0f);
}

}  // namespace
}  // namespace sawari::test
