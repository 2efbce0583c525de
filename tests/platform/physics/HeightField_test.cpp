#include <cmath>
#include <functional>

#include "Chassis.h"
#include "PhysicsFixture.h"
#include "platform/physics/HeightFieldCollider.h"

namespace sawari::test {
namespace {

// The height at local (x, z) of a grid built from `f`, worked out from the four corners of its
// cell with the diagonal from (x + 1, z) to (x, z + 1).
float TriangleHeight(const std::function<float(float, float)>& f, float cell, float x, float z) {
    const float cx = std::floor(x / cell), cz = std::floor(z / cell);
    const float fx = x / cell - cx, fz = z / cell - cz;
    const float h00 = f(cx * cell, cz * cell), h10 = f((cx + 1) * cell, cz * cell);
    const float h01 = f(cx * cell, (cz + 1) * cell), h11 = f((cx + 1) * cell, (cz + 1) * cell);
    if (fx + fz <= 1) return h00 + fx * (h10 - h00) + fz * (h01 - h00);
    return h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
}

class HeightFieldTest : public PhysicsTest {
protected:
    // A grid of `cells` × `cells` cells from (0, 0) whose heights come from f, on an object at
    // `position`.
    HeightFieldCollider& Terrain(const std::function<float(float, float)>& f, int cells, float cell,
                                 const Vector3& position = Vec3::zero) {
        GameObject& g = world.Create("Terrain");
        g.transform().SetPosition(position);
        auto& hf = g.AddComponent<HeightFieldCollider>();
        hf.grid = HeightGrid(cells + 1, cells + 1, cell);
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) hf.grid.At(x, z) = f(x * cell, z * cell);
        }
        return hf;
    }
};

float Plane(float x, float z) {
    return 1.0f + 0.3f * x - 0.2f * z;
}
// A smooth hill, far from flat or planar inside a cell.
float Bump(float x, float z) {
    return 3.0f * std::exp(-((x - 8) * (x - 8) + (z - 7) * (z - 7)) / 18.0f);
}

TEST_F(HeightFieldTest, DownwardRaysMeetTheTrianglesWithinAMillimetre) {
    struct Case {
        const char* what;
        float (*f)(float, float);
        float x, z;
    };
    const Case cases[] = {
        {"plane, inside a cell", Plane, 3.3f, 4.1f},
        {"plane, on a cell edge along Z", Plane, 4.0f, 5.7f},
        {"plane, on a cell corner", Plane, 6.0f, 8.0f},
        {"bump, below the diagonal", Bump, 7.3f, 6.4f},
        {"bump, above the diagonal", Bump, 7.9f, 7.8f},
        {"bump, on the diagonal", Bump, 9.5f, 6.5f},
        {"bump, on a cell edge along X", Bump, 5.3f, 8.0f},
        {"bump, on a cell corner", Bump, 8.0f, 6.0f},
        {"bump, at the grid's far corner", Bump, 16.0f, 16.0f},
        {"bump, at the grid's near edge", Bump, 0.0f, 3.3f},
    };
    // Each case on its own grid, placed apart: the object's position moves the whole grid.
    float along = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 offset(along - 5, 2, 3);
        along += 20;
        HeightFieldCollider& hf = Terrain(c.f, 8, 2.0f, offset);
        RaycastHit hit;
        const Vector3 above = offset + Vector3(c.x, 20, c.z);
        ASSERT_TRUE(Physics::Raycast(above, Vec3::down, hit, 40));
        const float expected = offset.y + TriangleHeight(c.f, 2.0f, c.x, c.z);
        EXPECT_NEAR(hit.point.y, expected, 1e-3f);
        EXPECT_NEAR(hit.distance, above.y - expected, 1e-3f);
        EXPECT_NEAR(hit.point.x, above.x, 1e-4f);
        EXPECT_EQ(hit.collider, &hf);
        EXPECT_GT(hit.normal.y, 0.0f);
        float sampled = 0;
        ASSERT_TRUE(hf.grid.SampleHeight(c.x, c.z, sampled));
        EXPECT_NEAR(sampled + offset.y, expected, 1e-4f);
    }
}

TEST_F(HeightFieldTest, SlantedRaysMeetAPlaneWhereItIsAndReportItsNormal) {
    HeightFieldCollider& hf = Terrain(Plane, 10, 1.5f);
    // Plane y = 1 + 0.3x − 0.2z: normal ∝ (−0.3, 1, 0.2).
    const Vector3 n = Vec3::Normalize({-0.3f, 1, 0.2f});
    const Vector3 origins[] = {{2, 12, 3}, {13, 9, 1}, {7.5f, 10, 7.5f}};
    const Vector3 directions[] = {{0.5f, -1, 0.3f}, {-0.5f, -1, 0.6f}, {-0.05f, -1, -0.9f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 o = origins[i], d = Vec3::Normalize(directions[i]);
        // o + d·t on the plane: o.y + d.y·t = 1 + 0.3(o.x + d.x·t) − 0.2(o.z + d.z·t).
        const float t = (1 + 0.3f * o.x - 0.2f * o.z - o.y) / (d.y - 0.3f * d.x + 0.2f * d.z);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(o, d, hit, 100));
        EXPECT_NEAR(hit.distance, t, 1e-3f);
        EXPECT_NEAR(Vec3::Distance(hit.point, o + d * t), 0, 1e-3f);
        EXPECT_NEAR(Vec3::Dot(hit.normal, n), 1, 1e-5f);
        EXPECT_EQ(hit.collider, &hf);
    }
    RaycastHit miss;
    EXPECT_FALSE(Physics::Raycast({20, 10, 5}, Vec3::down, miss, 100)) << "beside the grid";
    EXPECT_FALSE(Physics::Raycast({5, 20, 5}, Vec3::down, miss, 5)) << "too short";
    EXPECT_FALSE(Physics::Raycast({5, 20, 5}, Vec3::up, miss, 100)) << "away from it";
}

TEST_F(HeightFieldTest, TheObjectsScaleStretchesTheGrid) {
    HeightFieldCollider& hf = Terrain(Plane, 10, 1.5f, {1, 0, 2});
    hf.transform().SetLocalScale({2, 3, 2});
    // Local (x, z) = (world − position) / 2; heights three times as tall.
    for (const Vector2 at : {Vector2(9.0f, 13.0f), Vector2(30.0f, 31.5f), Vector2(4.1f, 27.7f)}) {
        const float expected = 3 * Plane((at.x - 1) / 2, (at.y - 2) / 2);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({at.x, 50, at.y}, Vec3::down, hit, 100));
        EXPECT_NEAR(hit.point.y, expected, 1e-3f) << at.x << ", " << at.y;
    }
    RaycastHit miss;
    EXPECT_FALSE(Physics::Raycast({32, 50, 5}, Vec3::down, miss, 100)) << "past the far edge";
}

TEST_F(HeightFieldTest, ABoxDroppedOnItComesToRest) {
    Terrain([](float, float) { return 1.0f; }, 20, 1.0f, {-10, 0, -10});
    Rigidbody& box = DynamicBox("Box", {0.3f, 3, 0.4f});
    world.Simulate(2.0f);
    const Vector3 landed = box.transform().position();
    EXPECT_NEAR(landed.y, 1.5f, 0.005f);
    // Contacts on triangles keep a few mm/s of jitter (as on a mesh): rest means it stays put.
    world.Simulate(1.0f);
    EXPECT_LT(Vec3::Distance(box.transform().position(), landed), 0.005f);
    EXPECT_LT(Vec3::Magnitude(box.velocity()), 0.1f);
}

TEST_F(HeightFieldTest, SweepsAndOverlapsUseTheSameTriangles) {
    // Two cells a side, the middle point raised 2 m: the first cell is flat at 0 below its
    // diagonal (the other split would put the point (0.6, 0.6) at 0.6 m).
    HeightFieldCollider& hf =
        Terrain([](float x, float z) { return x == 2 && z == 2 ? 2.0f : 0; }, 2, 2.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.6f, 5, 0.6f}, 0.1f, Vec3::down, hit, 10));
    EXPECT_NEAR(hit.distance, 4.9f, 2e-3f);
    EXPECT_EQ(hit.collider, &hf);
    // On a raised triangle (normal ∝ (1, 1, 1)) the centre stops r / n.y above the surface.
    const float x = 2.5f, z = 2.6f;
    const float h = TriangleHeight([](float px, float pz) { return px == 2 && pz == 2 ? 2.0f : 0; },
                                   2.0f, x, z);
    EXPECT_NEAR(h, 0.9f, 1e-5f);
    ASSERT_TRUE(Physics::SphereCast({x, 5, z}, 0.1f, Vec3::down, hit, 10));
    EXPECT_NEAR(hit.normal.y, 1 / std::sqrt(3.0f), 1e-3f);
    EXPECT_NEAR(hit.distance, 5 - h - 0.1f * std::sqrt(3.0f), 3e-3f);

    // Box and capsule over the flat triangle.
    RaycastHit hits[4];
    EXPECT_EQ(Physics::BoxCastNonAlloc({0.6f, 3, 0.6f}, {0.2f, 0.2f, 0.2f}, Vec3::down, hits), 1);
    EXPECT_NEAR(hits[0].distance, 2.8f, 0.02f);
    EXPECT_EQ(
        Physics::CapsuleCastNonAlloc({0.4f, 4, 0.5f}, {0.9f, 4, 0.5f}, 0.2f, Vec3::down, hits), 1);
    EXPECT_NEAR(hits[0].distance, 3.8f, 0.02f);

    Collider* found[4];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1, 0.15f, 0.5f}, 0.2f, found), 1);
    EXPECT_EQ(found[0], &hf);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1, 0.25f, 0.5f}, 0.2f, found), 0) << "5 cm above";
}

TEST_F(HeightFieldTest, AChassisSettlesWithEachWheelAtItsTarget) {
    auto grass = std::make_shared<PhysicMaterial>("Grass");
    HeightFieldCollider& hf = Terrain([](float, float) { return 0.0f; }, 16, 2.5f, {-20, 0, -20});
    hf.SetSharedMaterial(grass);
    Chassis car(world, {0.3f, 1.0f, 0.2f});
    world.Simulate(4.0f);
    EXPECT_NEAR(car.transform().position().y, 0.7f, 0.005f);
    EXPECT_LT(car.Speed(), 0.01f);
    for (WheelCollider* w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 250.0f * 9.81f, 25.0f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(hit.collider, &hf);
        EXPECT_EQ(hit.collider->sharedMaterial(), grass);
        Vector3 p;
        Quaternion r;
        w->GetWorldPose(p, r);
        EXPECT_NEAR(p.y, 0.35f, 0.005f);
    }
}

TEST_F(HeightFieldTest, ABrakedChassisHoldsOnATenDegreeSlope) {
    // Downhill toward +Z, across many cells.
    const float slope = std::tan(10 * Mathf::Deg2Rad);
    Terrain([&](float, float z) { return 20 - slope * z; }, 40, 1.0f, {-20, 0, -20});
    const Quaternion tilt = Quat::AngleAxis(10, Vec3::right);
    // The ground under the origin is at 20 − slope·20.
    const Vector3 ground(0, 20 - slope * 20, 0);
    Chassis car(world, ground + tilt * Vector3(0, 0.7f, 0), tilt);
    car.Brake(3000);
    world.Simulate(2.0f);
    const Vector3 settled = car.transform().position();
    EXPECT_NEAR(Vec3::Distance(settled, ground + tilt * Vector3(0, 0.7f, 0)), 0, 0.02f);
    world.Simulate(30.0f);
    EXPECT_LT(Vec3::Distance(car.transform().position(), settled), 0.01f);
    EXPECT_LT(car.Speed(), 0.001f);
}

}  // namespace
}  // namespace sawari::test
