// The capsule's closed-form contacts against the ground, compared with the contacts Bullet's
// own convex-against-concave algorithm finds for the same shapes and poses.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/bullet/CapsuleTerrainAlgorithm.h"
#include "platform/physics/bullet/HeightFieldShape.h"

namespace sawari::test {
namespace {

HeightGrid Grid(int cells, float cell, const std::function<float(int, int)>& f) {
    HeightGrid g(cells + 1, cells + 1, cell);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) g.At(x, z) = f(x, z);
    }
    return g;
}

struct Point {
    btVector3 onGround, normal;
    btScalar depth;
};

// Runs one algorithm on the pair once (the ground second unless `swapped`): its contacts, the
// normal from the ground to the capsule, the point on the ground.
std::vector<Point> Contacts(bool ours, bool swapped, const btCollisionShape& ground,
                            const btTransform& groundPose, const btCapsuleShape& capsule,
                            const btTransform& capsulePose) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btCollisionObject g, c;
    g.setCollisionShape(const_cast<btCollisionShape*>(&ground));
    g.setWorldTransform(groundPose);
    c.setCollisionShape(const_cast<btCapsuleShape*>(&capsule));
    c.setWorldTransform(capsulePose);
    btCollisionObjectWrapper gw(nullptr, &ground, &g, groundPose, -1, -1);
    btCollisionObjectWrapper cw(nullptr, &capsule, &c, capsulePose, -1, -1);
    const btCollisionObjectWrapper* a = swapped ? &gw : &cw;
    const btCollisionObjectWrapper* b = swapped ? &cw : &gw;
    btCollisionAlgorithmConstructionInfo ci(&dispatcher, 0);
    btCollisionAlgorithm* algorithm =
        ours ? CapsuleTerrainAlgorithm::Create(ci, a, b, swapped)
             : config
                   .getCollisionAlgorithmCreateFunc(a->getCollisionShape()->getShapeType(),
                                                    b->getCollisionShape()->getShapeType())
                   ->CreateCollisionAlgorithm(ci, a, b);
    btManifoldResult result(a, b);
    btDispatcherInfo info;
    algorithm->processCollision(a, b, info, &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    std::vector<Point> out;
    for (int m = 0; m < manifolds.size(); ++m) {
        const btPersistentManifold& man = *manifolds[m];
        const bool groundFirst = man.getBody0() == &g;
        for (int i = 0; i < man.getNumContacts(); ++i) {
            const btManifoldPoint& p = man.getContactPoint(i);
            out.push_back(groundFirst
                              ? Point{p.m_positionWorldOnA, -p.m_normalWorldOnB, p.m_distance1}
                              : Point{p.m_positionWorldOnB, p.m_normalWorldOnB, p.m_distance1});
        }
    }
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return out;
}

float Flat(int, int) {
    return 0;
}
float Slope(int x, int z) {
    return 0.4f * x - 0.25f * z;
}
float Step(int x, int) {
    return x >= 3 ? 0.3f : 0;
}
float Valley(int x, int) {
    return 0.5f * std::abs(x - 3);
}

btTransform Pose(const btVector3& at, const btVector3& axis = {1, 0, 0}, float angle = 0) {
    return btTransform(angle == 0 ? btQuaternion::getIdentity() : btQuaternion(axis, angle), at);
}

struct Case {
    const char* what;
    float (*f)(int, int);
    btTransform capsule;  // radius 0.3, core 1 m long, upright unless turned
    size_t contacts;      // Bullet's
    // The core lies parallel to a face: every point along it is a nearest one, so only the
    // deepest contact's depth and normal are compared, not where along the core it is.
    bool parallel = false;
};

// Both algorithms, both orders of the pair: the same contacts, to Bullet's distance tolerance.
void ExpectSameAsBullet(const Case& c, const btCollisionShape& ground, const btTransform& pose) {
    const btCapsuleShape capsule(0.3f, 1.0f);
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "ground first" : "capsule first");
        const auto bullet = Contacts(false, swapped, ground, pose, capsule, c.capsule);
        const auto ours = Contacts(true, swapped, ground, pose, capsule, c.capsule);
        EXPECT_EQ(bullet.size(), c.contacts);
        if (c.parallel) {
            ASSERT_FALSE(ours.empty() || bullet.empty());
            auto deepest = [](const std::vector<Point>& points) {
                const Point* d = &points.front();
                for (const Point& p : points) d = p.depth < d->depth ? &p : d;
                return *d;
            };
            const Point a = deepest(ours), b = deepest(bullet);
            EXPECT_NEAR(a.depth, b.depth, 1e-3f);
            EXPECT_NEAR(a.normal.dot(b.normal), 1, 1e-4f);
            EXPECT_NEAR((a.onGround - b.onGround).dot(b.normal), 0, 1e-3f);
            continue;
        }
        ASSERT_EQ(ours.size(), bullet.size());
        for (const Point& p : bullet) {
            // Matched by place: both keep the manifold's own order of replacement.
            const Point* near = &ours.front();
            for (const Point& q : ours) {
                if ((q.onGround - p.onGround).length() < (near->onGround - p.onGround).length()) {
                    near = &q;
                }
            }
            EXPECT_NEAR((near->onGround - p.onGround).length(), 0, 2e-3f);
            EXPECT_NEAR(near->normal.dot(p.normal), 1, 1e-4f);
            EXPECT_NEAR(near->depth, p.depth, 1e-3f);
        }
    }
}

constexpr float kHalfPi = 1.5707963f;

TEST(CapsuleTerrain, ContactsAreBulletsOnAHeightField) {
    // 6 × 6 cells of 1 m, centred on the field's object (x, z in −3 .. 3); the capsule's lowest
    // point is 0.8 m below its centre upright, 0.3 m lying.
    const Case cases[] = {
        {"upright, 1 cm into flat ground", Flat, Pose({0.3f, 0.79f, 0.4f}), 1},
        {"upright, 1 cm above: apart", Flat, Pose({0.3f, 0.81f, 0.4f}), 0},
        {"upright, well clear", Flat, Pose({0.3f, 0.9f, 0.4f}), 0},
        {"upright over a grid point", Flat, Pose({1, 0.79f, 1}), 1},
        {"lying along x across cells", Flat, Pose({0.2f, 0.29f, 0.4f}, {0, 0, 1}, kHalfPi), 4,
         true},
        {"lying across the diagonals", Flat, Pose({0.2f, 0.29f, 0.4f}, {1, 0, 1}, kHalfPi), 3,
         true},
        {"upright on a slope", Slope, Pose({0.5f, 0.75f, 0.5f}), 2},
        {"tilted on a slope", Slope, Pose({0.5f, 0.6f, 0.5f}, {1, 0, 0}, 0.5f), 3},
        {"against a kerb's face", Step, Pose({-0.05f, 0.85f, 0.4f}), 1},
        {"in a valley, touching both sides", Valley, Pose({0, 0.07f, 0.5f}), 2},
        {"core through the ground (Bullet's own test)", Flat, Pose({0.3f, 0.2f, 0.4f}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeightFieldShape shape(Grid(6, 1.0f, c.f), btVector3(1, 1, 1));
        ExpectSameAsBullet(c, shape, Pose({0, 0, 0}));
    }
}

TEST(CapsuleTerrain, ContactsAreBulletsOnATriangleMeshMovedAndTurned) {
    // A 2 × 2 m slab of two triangles, raised, turned about y and given a margin (the game's
    // height fields have none).
    btTriangleMesh mesh;
    mesh.addTriangle({-1, 0, -1}, {1, 0, -1}, {1, 0, 1});
    mesh.addTriangle({-1, 0, -1}, {1, 0, 1}, {-1, 0, 1});
    btBvhTriangleMeshShape slab(&mesh, true);
    slab.setMargin(0.02f);
    const btTransform pose(btQuaternion({0, 1, 0}, 0.6f), {5, 1, -2});
    const Case cases[] = {
        {"upright, 1 cm above it: inside its margin", nullptr, Pose({5.1f, 1.81f, -2.2f}), 1},
        {"lying over its diagonal", nullptr, Pose({5, 1.31f, -2}, {0, 0, 1}, kHalfPi), 1, true},
        {"beside its edge", nullptr, Pose({6.5f, 1.75f, -1.5f}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameAsBullet(c, slab, pose);
    }
}

}  // namespace
}  // namespace sawari::test
