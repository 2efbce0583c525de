// Triggers riding on a body against a height field: inside exactly when the trigger's shape
// (a box's edges rounded by its margin, as everywhere in the physics) reaches the ground.
#include <cmath>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/HeightFieldCollider.h"

namespace sawari::test {
namespace {

// Places a kinematic trigger, sphere or box, a few millimetres above or into a height field and
// checks whether it hears the ground. The fixture builds the field from a height function, and a
// table of cases supplies that function with the trigger's shape, pose and expected answer. Each
// case builds its own ground and trigger, steps the world five times, counts the logged events and
// destroys both objects, so no case sees another's.
class TriggerTerrainTest : public PhysicsTest {
protected:
    // 10 × 10 cells of 1 m from the origin, heights y = h(x, z).
    void Ground(float (*h)(float, float)) {
        GameObject& g = world.Create("Ground");
        auto& field = g.AddComponent<HeightFieldCollider>();
        // 11 points a side make 10 cells, which is why both loops run to 10 inclusive.
        field.grid = HeightGrid(11, 11, 1.0f);
        for (int z = 0; z <= 10; ++z) {
            for (int x = 0; x <= 10; ++x) field.grid.At(x, z) = h(float(x), float(z));
        }
    }
};

float Flat(float, float) {
    return 1;
}
// Linear in x and z, so the field's triangles lie exactly in this plane and the 3 mm gaps hold
// between grid points too.
float Slope(float x, float z) {
    return 1 + 0.3f * x - 0.2f * z;
}

TEST_F(TriggerTerrainTest, ATriggerIsInsideTheGroundOnlyWhereItsShapeReachesIt) {
    const float r = 0.4f;        // the sphere's radius
    const float half = 0.5f;     // the box's half size
    const float margin = 0.02f;  // a 1 m box's margin
    // The plane y = 1 + 0.3x − 0.2z has its normal along (−0.3, 1, 0.2); offsets along it are true
    // distances to the slope, which vertical ones would not be.
    const Vector3 slopeUp = Vec3::Normalize({-0.3f, 1, 0.2f});
    const float s2 = std::sqrt(2.0f);
    struct Case {
        const char* what;
        float (*h)(float, float);
        bool box;
        Vector3 position;
        Quaternion rotation;
        bool inside;
    };
    const Quaternion level = Quat::identity;
    const Quaternion onEdge = Quat::AngleAxis(45, Vec3::forward);  // an edge straight down
    const Quaternion alongSlope = Quat::FromToRotation(Vec3::up, slopeUp);
    // The height here is 1 + 1.29 − 1.12 = 1.17.
    const Vector3 onSlope = Vector3(4.3f, Slope(4.3f, 5.6f), 5.6f);
    // An edge-down box: the rounded edge is its core's edge less the margin, 8 mm above the
    // sharp one.
    const float edgeDrop = (half - margin) * s2 + margin;
    // Off the grid, reach decides: the box at x = −0.3 extends to 0.2 and meets the field, the one
    // at −0.6 stops at −0.1. The sphere at (10.5, 10.5) is 0.71 m from the corner, beyond its 0.4
    // m radius.
    const Case cases[] = {
        {"sphere, 3 mm above flat ground", Flat, false, {4.3f, 1 + r + 0.003f, 5.6f}, level, false},
        {"sphere, 3 mm into flat ground", Flat, false, {4.3f, 1 + r - 0.003f, 5.6f}, level, true},
        {"sphere, 3 mm above the slope", Slope, false, onSlope + slopeUp * (r + 0.003f), level,
         false},
        {"sphere, 3 mm into the slope", Slope, false, onSlope + slopeUp * (r - 0.003f), level,
         true},
        {"sphere, half under the ground", Flat, false, {4.3f, 1, 5.6f}, level, true},
        {"box, level, 3 mm above", Flat, true, {4.3f, 1 + half + 0.003f, 5.6f}, level, false},
        {"box, level, 3 mm in", Flat, true, {4.3f, 1 + half - 0.003f, 5.6f}, level, true},
        {"box, level, its middle on the ground", Flat, true, {4.3f, 1, 5.6f}, level, true},
        {"box, edge down, the sharp edge in but the rounded one 3 mm above",
         Flat,
         true,
         {4.3f, 1 + edgeDrop + 0.003f, 5.6f},
         onEdge,
         false},
        {"box, edge down, the rounded edge 3 mm in",
         Flat,
         true,
         {4.3f, 1 + edgeDrop - 0.003f, 5.6f},
         onEdge,
         true},
        {"box, flat on the slope, 3 mm above", Slope, true, onSlope + slopeUp * (half + 0.003f),
         alongSlope, false},
        {"box, flat on the slope, 3 mm in", Slope, true, onSlope + slopeUp * (half - 0.003f),
         alongSlope, true},
        {"box, over the grid's edge, 3 mm in",
         Flat,
         true,
         {-0.3f, 1 + half - 0.003f, 5},
         level,
         true},
        {"box, beside the grid, below its height", Flat, true, {-0.6f, 1, 5}, level, false},
        {"sphere, beside the grid's corner, below its height",
         Flat,
         false,
         {10.5f, 1, 10.5f},
         level,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground(c.h);
        GameObject& g = world.Create("Trigger");
        g.transform().SetPositionAndRotation(c.position, c.rotation);
        if (c.box) {
            auto& b = g.AddComponent<BoxCollider>();
            b.SetSize({2 * half, 2 * half, 2 * half});
            b.SetIsTrigger(true);
        } else {
            auto& s = g.AddComponent<SphereCollider>();
            s.SetRadius(r);
            s.SetIsTrigger(true);
        }
        // Kinematic, so gravity doesn't move it and the gap stays as placed through all the steps.
        g.AddComponent<Rigidbody>().isKinematic = true;
        TriggerLog& log = world.LogTriggers(g);
        world.Step(5);
        // The first step brings the enter and the other four a stay each.
        EXPECT_EQ(log.Count("Enter Ground"), c.inside ? 1 : 0);
        EXPECT_EQ(log.Count("Stay Ground"), c.inside ? 4 : 0);
        // Destroyed only after the log has been read; the ground must go too, as the next case
        // creates another under the same name.
        world.scene().DestroyImmediate(g);
        world.scene().DestroyImmediate(*world.scene().Find("Ground"));
    }
}

}  // namespace
}  // namespace sawari::test
