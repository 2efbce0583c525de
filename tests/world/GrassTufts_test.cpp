// Grass around the camera: on the ground it may grow on, shrinking toward the edge of its
// disc, and each tuft where it grew whichever way the camera came.
#include "game/world/GrassTufts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "game/world/Road.h"
#include "game/world/WorldShape.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

struct Blade {
    Vector3 root;
    float tall;
};

// Each blade is a triangle: two root corners, then its tip.
std::vector<Blade> Blades(const Mesh& m) {
    std::vector<Blade> out;
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector3 root = (v[i] + v[i + 1]) * 0.5f;
        out.push_back({root, v[i + 2].y - root.y});
    }
    return out;
}

// A street along z at x = 0, 6 m wide, a slab of concrete east of it and grass over the square
// (-20, -20)..(20, 20).
struct Meadow {
    TestWorld world;
    WorldShape* shape;
    GrassTufts* grass;

    Meadow() {
        shape = &world.Create("World").AddComponent<WorldShape>();
        GameObject& street = world.Create("Street");
        for (int i = 0; i < 3; ++i) {
            world.Create("P", &street.transform()).transform().SetPosition({0, 2, i * 30.0f - 30});
        }
        street.AddComponent<Road>().width = 6;
        GameObject& slab = world.Create("Slab");
        slab.transform().SetPosition({8, 2, 5});
        slab.AddComponent<MeshFilter>(Meshes::Box({4, 0.1f, 4}));
        slab.AddComponent<MeshRenderer>();
        slab.AddComponent<BareGround>();
        grass = &world.Create("Grass").AddComponent<GrassTufts>();
        grass->start = {-20, -20};
        grass->size = {40, 40};
        grass->radius = 14;
        grass->spacing = 0.8f;
        world.scene().Frame(1.0f / 60.0f);
    }
};

TEST(GrassTufts, GrowOnlyOnOpenGroundAroundTheCamera) {
    Meadow m;
    const Vector3 eye(5, 3, 0);
    m.grass->Grow(eye);
    const std::vector<Blade> blades = Blades(*m.grass->mesh());
    ASSERT_GT(blades.size(), 200u);
    for (const Blade& b : blades) {
        const Vector3& p = b.root;
        EXPECT_TRUE(p.x >= -20 && p.x <= 20 && p.z >= -20 && p.z <= 20) << "outside its square";
        EXPECT_LT(std::hypot(p.x - eye.x, p.z - eye.z), 14.0f) << "outside the camera's disc";
        EXPECT_GT(std::abs(p.x), 3.0f + m.grass->roadClearance - 0.05f) << "on the road";
        EXPECT_FALSE(p.x > 6 && p.x < 10 && p.z > 3 && p.z < 7) << "through the slab";
        EXPECT_NEAR(p.y, m.shape->Height(p.x, p.z), 1e-3f) << "on the ground";
        EXPECT_GT(b.tall, 0);
    }
}

TEST(GrassTufts, ShrinkIntoTheGroundTowardTheEdgeOfTheDisc) {
    Meadow m;
    const Vector3 eye(8, 3, -8);
    m.grass->Grow(eye);
    float nearSum = 0, farSum = 0;
    int nearCount = 0, farCount = 0;
    for (const Blade& b : Blades(*m.grass->mesh())) {
        const float d = std::hypot(b.root.x - eye.x, b.root.z - eye.z);
        if (d < 7) nearSum += b.tall, ++nearCount;
        if (d > 12.5f) farSum += b.tall, ++farCount;
    }
    ASSERT_GT(nearCount, 0);
    ASSERT_GT(farCount, 0);
    EXPECT_LT(farSum / farCount, 0.4f * nearSum / nearCount);
    EXPECT_LE(nearSum / nearCount, m.grass->height * 1.3f);
}

TEST(GrassTufts, ATuftStaysWhereItGrewAsTheCameraMoves) {
    // Tufts fully grown from both eyes: within 5 m of a point 3 m from each.
    auto near = [](const Mesh& mesh) {
        std::set<std::tuple<float, float, float>> roots;
        for (const Blade& b : Blades(mesh)) {
            if (std::hypot(b.root.x - 12, b.root.z - 0) < 5) {
                roots.insert({b.root.x, b.root.z, b.tall});
            }
        }
        return roots;
    };
    Meadow m;
    m.grass->Grow({9, 3, 0});
    const auto before = near(*m.grass->mesh());
    m.grass->Grow({15, 3, 0});
    const auto after = near(*m.grass->mesh());
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace sawari::test
