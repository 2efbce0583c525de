// The height field's own sphere sweep against Bullet's cast of the same sphere on the same
// shape, and the world's sphere cast choosing between a terrain and a mesh beside it.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/bullet/HeightFieldShape.h"
#include "platform/physics/bullet/RayShapes.h"

namespace sawari::test {
namespace {

// `cells` × `cells` cells of `cell` m, heights from f at each point (grid units).
HeightGrid Grid(int cells, float cell, const std::function<float(int, int)>& f) {
    HeightGrid g(cells + 1, cells + 1, cell);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) g.At(x, z) = f(x, z);
    }
    return g;
}

struct BulletCast {
    bool hit = false;
    float distance = 0;
    btVector3 point, normal;
};

// Bullet's continuous cast of the sphere against each triangle under it.
BulletCast CastWithBullet(const btCollisionShape& shape, const btTransform& pose,
                          const btVector3& from, const btVector3& to, float radius) {
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    object.setWorldTransform(pose);
    btCollisionObjectWrapper wrap(nullptr, &shape, &object, pose, -1, -1);
    btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback cb(from, to);
    btCollisionWorld::objectQuerySingleInternal(
        &sphere, btTransform(btQuaternion::getIdentity(), from),
        btTransform(btQuaternion::getIdentity(), to), &wrap, cb, 0);
    BulletCast out;
    out.hit = cb.hasHit();
    out.distance = cb.m_closestHitFraction * (to - from).length();
    out.point = cb.m_hitPointWorld;
    out.normal = cb.m_hitNormalWorld.normalized();
    return out;
}

float Flat(int, int) {
    return 0;
}
float Slope(int x, int z) {
    return 0.4f * x - 0.25f * z;  // per grid point, 1 m cells
}
// Points with x ≥ 3 stand 0.3 m higher: a kerb whose face is the slope of one cell.
float Step(int x, int) {
    return x >= 3 ? 0.3f : 0;
}
float Bump(int x, int z) {
    return 1.5f * std::exp(-((x - 3) * (x - 3) + (z - 3) * (z - 3)) / 4.0f);
}

TEST(TerrainSphereSweep, TouchesWhereBulletsCastDoes) {
    struct Case {
        const char* what;
        float (*f)(int, int);
        btVector3 position;  // of the field's object
        btVector3 from, to;  // of the sphere's centre, shape-centred world frame
        float radius;
    };
    // The fields are 6 × 6 cells of 1 m, centred on their object by Bullet (x, z in −3 .. 3).
    const Case cases[] = {
        {"flat, straight down inside a cell",
         Flat,
         {0, 0, 0},
         {0.3f, 2, 0.4f},
         {0.3f, -1, 0.4f},
         0.27f},
        {"flat, down onto a cell's diagonal",
         Flat,
         {0, 0, 0},
         {0.5f, 2, 0.5f},
         {0.5f, -1, 0.5f},
         0.27f},
        {"flat, down onto a grid point", Flat, {0, 0, 0}, {1, 2, 1}, {1, -1, 1}, 0.27f},
        {"flat, slanted", Flat, {0, 0, 0}, {-1, 1.5f, -0.8f}, {0.7f, -0.5f, 0.6f}, 0.3f},
        {"slope, straight down", Slope, {0, 0, 0}, {0.2f, 4, -0.7f}, {0.2f, -3, -0.7f}, 0.27f},
        {"slope, across it", Slope, {0, 0, 0}, {2.5f, 2, 0.1f}, {-2, 0.5f, 0.3f}, 0.25f},
        {"step, down beside the kerb's top edge",
         Step,
         {0, 0, 0},
         {-0.1f, 2, 0.2f},
         {-0.1f, -1, 0.2f},
         0.3f},
        {"step, along the ground into the kerb",
         Step,
         {0, 0, 0},
         {-2.5f, 0.3f, 0.4f},
         {1.5f, 0.3f, 0.4f},
         0.27f},
        {"bump, down its side", Bump, {0, 0, 0}, {0.9f, 3, -0.6f}, {0.9f, -2, -0.6f}, 0.27f},
        {"bump, a moved field", Bump, {10, -2, 5}, {10.4f, 1, 5.5f}, {10.4f, -4, 5.5f}, 0.27f},
        {"edge of the grid: beside it, caught by its outer edge",
         Flat,
         {0, 0, 0},
         {3.2f, 1.5f, 0.5f},
         {3.2f, -1.5f, 0.5f},
         0.3f},
        {"edge of the grid: at its corner",
         Slope,
         {0, 0, 0},
         {-3.1f, 2, -3.15f},
         {-3.1f, -2, -3.15f},
         0.3f},
        {"edge of the grid: wholly beside it",
         Flat,
         {0, 0, 0},
         {3.5f, 1.5f, 0},
         {3.5f, -1.5f, 0},
         0.3f},
        {"too short to reach", Bump, {0, 0, 0}, {0.5f, 4, 0.5f}, {0.5f, 3.5f, 0.5f}, 0.27f},
        {"moving up, away", Slope, {0, 0, 0}, {0.2f, 1, 0.2f}, {0.2f, 3, 0.2f}, 0.27f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeightFieldShape shape(Grid(6, 1.0f, c.f), btVector3(1, 1, 1));
        const btTransform pose(btQuaternion::getIdentity(), c.position);
        const BulletCast bullet = CastWithBullet(shape, pose, c.from, c.to, c.radius);
        SphereSweepResult ours;
        ASSERT_TRUE(SphereSweepShape(shape, pose, c.from, c.to, c.radius, ours));
        EXPECT_FALSE(ours.startsInside);
        ASSERT_EQ(ours.hit, bullet.hit);
        if (!bullet.hit) continue;
        // Bullet's cast stops within a millimetre of the touch; ours is the touch.
        const float distance = ours.fraction * (c.to - c.from).length();
        EXPECT_NEAR(distance, bullet.distance, 2e-3f);
        EXPECT_LE(bullet.distance, distance + 1e-4f) << "Bullet stops short, never past";
        EXPECT_GT(ours.normal.dot(bullet.normal), 0.999f);
        EXPECT_LT((ours.point - bullet.point).length(), 5e-3f);
        // The touching point lies one radius from the centre where the sweep stops.
        const btVector3 centre = c.from + (c.to - c.from) * ours.fraction;
        EXPECT_NEAR((centre - ours.point).length(), c.radius, 1e-4f);
    }
}

TEST(TerrainSphereSweep, ASphereAlreadyTouchingTheGroundStartsInside) {
    const HeightFieldShape shape(Grid(6, 1.0f, Step), btVector3(1, 1, 1));
    const btTransform pose = btTransform::getIdentity();
    struct Case {
        const char* what;
        btVector3 from;
        bool inside;
    };
    // Bullet centres the heights: the low ground is at y = −0.15, the kerb's top at 0.15.
    const Case cases[] = {
        {"1 cm into the low ground", {-1.5f, -0.15f + 0.26f, 0.3f}, true},
        {"1 cm above the low ground", {-1.5f, -0.15f + 0.28f, 0.3f}, false},
        {"against the kerb's face from the side", {-0.1f, -0.05f, 0.3f}, true},
        {"over the kerb's top, clear", {1.5f, 0.15f + 0.3f, 0.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SphereSweepResult ours;
        ASSERT_TRUE(
            SphereSweepShape(shape, pose, c.from, c.from + btVector3(0, -1, 0), 0.27f, ours));
        EXPECT_EQ(ours.startsInside, c.inside);
        if (!c.inside) {
            EXPECT_TRUE(ours.hit);
        }
    }
}

class TerrainBesideMeshTest : public PhysicsTest {};

TEST_F(TerrainBesideMeshTest, TheWorldsSphereCastTakesTheNearerOfTerrainAndMesh) {
    // Flat ground at y = 0 from x, z = 0 to 8; a slab 0.5 m up over x = 2 .. 4 beside it.
    GameObject& t = world.Create("Terrain");
    auto& field = t.AddComponent<HeightFieldCollider>();
    field.grid = HeightGrid(9, 9, 1.0f);
    GameObject& s = world.Create("Slab");
    auto& slab = s.AddComponent<MeshCollider>();
    slab.vertices = {{2, 0.5f, 0}, {2, 0.5f, 8}, {4, 0.5f, 8}, {4, 0.5f, 0}};
    slab.indices = {0, 1, 2, 0, 2, 3};
    slab.MarkMeshChanged();
    world.Step();
    const float r = 0.3f;
    struct Case {
        const char* what;
        float x;
        Collider* expected;
        float distance;  // from y = 3
    };
    const Case cases[] = {
        {"over the ground", 6.0f, &field, 3 - r},
        {"over the slab", 3.0f, &slab, 3 - 0.5f - r},
        // The centre 0.1 m past the slab's edge meets the edge when √(r² − 0.1²) above it.
        {"just past the slab's edge", 4.1f, &slab, 3 - 0.5f - std::sqrt(r * r - 0.01f)},
        {"a radius and more past it", 4.35f, &field, 3 - r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast({c.x, 3, 4}, r, Vec3::down, hit, 10));
        EXPECT_EQ(hit.collider, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    }
}

}  // namespace
}  // namespace sawari::test
