// The triangles the physics layer lends out (for navigation meshes) sit where the physics world
// placed the collider: scale, rotation, centre offset and parents all taken the same way.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/ColliderSurface.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/MeshCollider.h"

namespace sawari::test {
namespace {

// Adds one helper to the physics fixture, so a test can place a shape with a chosen turn and scale
// in a single call.
class ColliderSurfaceTest : public PhysicsTest {
public:
    // Position and rotation are set in world space but scale is local, so a child given its
    // parent's rotation lines up with it and still inherits the parent's scale.
    GameObject& Object(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       Transform* parent = nullptr) {
        GameObject& g = world.Create("Shape", parent);
        g.transform().SetPosition(position);
        g.transform().SetRotation(rotation);
        g.transform().SetLocalScale(scale);
        return g;
    }
};

// Compares the extents of the lent triangles with the bounds the collider reports after a step,
// axis by axis. Extents catch a wrong scale, turn or offset, but say nothing about triangle
// winding or holes.
TEST_F(ColliderSurfaceTest, TrianglesFillTheBoxThePhysicsWorldPlaced) {
    struct Case {
        const char* what;
        std::function<Collider&(ColliderSurfaceTest&)> make;
        float slack;  // m: Bullet's margins, and facets inside a round shape
    };
    const Case cases[] = {
        {"a box, turned, scaled, off centre",
         [](ColliderSurfaceTest& t) -> Collider& {
             // With the scale, the box measures 2 × 2 × 1.5 m and its centre offset becomes (1, 1,
             // 0) before the 30° turn. Scaling after turning would give other bounds.
             auto& box = t.Object({3, 1, -2}, Quat::Euler(0, 30, 0), {2, 1, 0.5f})
                             .AddComponent<BoxCollider>();
             box.SetSize({1, 2, 3});
             box.SetCenter({0.5f, 1, 0});
             return box;
         },
         0.03f},
        {"a box under a turned, scaled parent",
         [](ColliderSurfaceTest& t) -> Collider& {
             GameObject& parent = t.Object({-4, 2, 5}, Quat::Euler(20, 45, 10), {2, 2, 2});
             // The parent doubles the child's size, so the box is 2 × 1 × 4 m in the world
             // although its own scale is 1.
             auto& box =
                 t.Object({-4, 3, 5}, Quat::Euler(20, 45, 10), {1, 1, 1}, &parent.transform())
                     .AddComponent<BoxCollider>();
             box.SetSize({1, 0.5f, 2});
             return box;
         },
         0.03f},
        {"a sphere on a scaled object, off centre",
         [](ColliderSurfaceTest& t) -> Collider& {
             // An uneven scale cannot keep a sphere round, so both sides must settle on the same
             // radius for it.
             auto& s =
                 t.Object({0, 4, 0}, Quat::identity, {1, 3, 1}).AddComponent<SphereCollider>();
             s.SetRadius(0.5f);
             s.SetCenter({0, 1, 0});
             return s;
         },
         0.05f},
        {"a capsule along X, turned a quarter about Y",
         [](ColliderSurfaceTest& t) -> Collider& {
             // The quarter turn lays the capsule along world Z, and the scale of 2 acts across its
             // length, not along it.
             auto& c = t.Object({1, 2, 3}, Quat::Euler(0, 90, 0), {1, 2, 1})
                           .AddComponent<CapsuleCollider>();
             c.SetDirection(0);
             c.SetRadius(0.3f);
             c.SetHeight(3);
             return c;
         },
         0.05f},
        {"a height field, stretched, its grid off the origin",
         [](ColliderSurfaceTest& t) -> Collider& {
             // Columns at local x −2 to 2 are doubled and moved by 10, so the surface spans 6 to
             // 14 in world x.
             auto& h = t.Object({10, -1, 10}, Quat::identity, {2, 1.5f, 0.5f})
                           .AddComponent<HeightFieldCollider>();
             h.grid = HeightGrid(5, 4, 1.0f, Vector3(-2, 0.5f, 1));
             for (int z = 0; z < 4; ++z) {
                 for (int x = 0; x < 5; ++x) h.grid.At(x, z) = 0.3f * x - 0.2f * z * z;
             }
             return h;
         },
         0.05f},
        {"a mesh, turned and mirrored",
         [](ColliderSurfaceTest& t) -> Collider& {
             auto& m = t.Object({-6, 0, -6}, Quat::Euler(0, -60, 0), {-1, 1, 2})
                           .AddComponent<MeshCollider>();
             m.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 1, 3}, {2, 1, 3}};
             m.indices = {0, 2, 1, 1, 2, 3, 0, 1, 9};  // the last one points past the vertices
             return m;
         },
         0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider& collider = c.make(*this);
        // The step places the new collider in the physics world, so that the bounds read below are
        // its real ones.
        world.Step(1);
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        const size_t triangles = ColliderSurface::AppendTriangles(collider, vertices, indices);
        ASSERT_GT(triangles, 0u);
        ASSERT_EQ(indices.size(), 3 * triangles);
        // Both start beyond any real vertex, so the first one replaces them. Walking the indices
        // instead of the vertices means that a vertex no triangle uses cannot widen the result.
        Vector3 lo(1e9f), hi(-1e9f);
        for (uint32_t i : indices) {
            // Also proves that the mesh case's triangle with index 9 was not passed on, and guards
            // the reads below.
            ASSERT_LT(i, vertices.size());
            lo = glm::min(lo, vertices[i]);
            hi = glm::max(hi, vertices[i]);
        }
        const Bounds placed = collider.bounds();
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(lo[a], placed.min()[a], c.slack) << "axis " << a;
            EXPECT_NEAR(hi[a], placed.max()[a], c.slack) << "axis " << a;
        }
    }
}

// Upright means that one of the box's own axes is vertical, not necessarily its Y: a box tipped by
// 90° passes, one leaning by 14° does not.
TEST_F(ColliderSurfaceTest, OnlyUprightBoxesAreSolidBlocks) {
    struct Case {
        const char* what;
        Quaternion rotation;
        bool upright;
    };
    const Case cases[] = {
        {"level", Quat::identity, true},
        {"turned about the vertical", Quat::Euler(0, 37, 0), true},
        {"on its side", Quat::Euler(90, 0, 0), true},
        {"leaning like a ramp", Quat::Euler(0, 0, 14), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& box = Object({1, 2, 3}, c.rotation, {1, 1, 1}).AddComponent<BoxCollider>();
        box.SetSize({2, 1, 4});
        std::array<Vector3, 4> footprint;
        float bottom = 0, top = 0;
        // Asked before the step, so the answer must come from a collider the physics world has not
        // yet stepped.
        ASSERT_EQ(ColliderSurface::UprightBox(box, footprint, bottom, top), c.upright);
        // For a refused box the outputs carry no promise, so they are not read.
        if (!c.upright) continue;
        world.Step(1);
        const Bounds placed = box.bounds();
        EXPECT_NEAR(bottom, placed.min().y, 0.01f);
        EXPECT_NEAR(top, placed.max().y, 0.01f);
        // The footprint's corners go round it, on the box's edges.
        float area = 0;
        // Shoelace sum: twice the signed area of the footprint. Corners listed in a crossing order
        // would give too small an area, while either direction round is accepted.
        for (int i = 0; i < 4; ++i) {
            const Vector3& p = footprint[i];
            const Vector3& q = footprint[(i + 1) % 4];
            area += p.x * q.z - q.x * p.z;
            EXPECT_GE(p.x, placed.min().x - 0.01f);
            EXPECT_LE(p.x, placed.max().x + 0.01f);
        }
        // On its side, the box's 4 m length stands vertical, from y = 0 to 4, which leaves a
        // footprint of 2 × 1 m. The exact comparison works because both rotations come from the
        // same call.
        const float expected = c.rotation == Quat::Euler(90, 0, 0) ? 2.0f * 1.0f : 2.0f * 4.0f;
        EXPECT_NEAR(std::fabs(area) * 0.5f, expected, 0.01f);
    }
}

TEST_F(ColliderSurfaceTest, StaticMeansSolidAndOnNoBody) {
    GameObject& ground = StaticBox("Ground", {0, 0, 0}, {4, 1, 4});
    GameObject& volume = StaticBox("Volume", {0, 2, 0}, {1, 1, 1}, true);
    Rigidbody& crate = DynamicBox("Crate", {0, 5, 0});
    // The handle has no Rigidbody of its own; its parent's is enough to make it part of a moving
    // body.
    GameObject& handle = world.Create("Handle", &crate.transform());
    handle.AddComponent<SphereCollider>();
    EXPECT_TRUE(ColliderSurface::IsStatic(*ground.GetComponent<BoxCollider>()));
    EXPECT_FALSE(ColliderSurface::IsStatic(*volume.GetComponent<BoxCollider>()));
    EXPECT_FALSE(ColliderSurface::IsStatic(*crate.gameObject().GetComponent<BoxCollider>()));
    EXPECT_FALSE(ColliderSurface::IsStatic(*handle.GetComponent<SphereCollider>()));
}

}  // namespace
}  // namespace sawari::test
