/*
 * Checks the static wheel calculations of qvWheelExtension: how slip lowers grip, how two kinds of
 * slip combine, how the hand brake changes stiffness and which ground entry a contact selects.
 * Inputs go in as arguments, and no test shares state with another. Only the slip and ground tests
 * build a TestWorld, because they need a real Transform or colliders.
 */
#include "riding/motorcycle/qvWheelExtension.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/WheelCollider.h"
#include "riding/common/qvGroundData.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// In the front rows the extremum drops by the slip until a floor stops it: sideways slip 0.5 gives
// 1 - 0.5 = 0.5, while 0.9 would give 0.1 and is held at 0.4. The rear wheel's forward values
// ignore slip.
TEST(WheelExtension, DriftTable) {
    // Default bounds: min stiffness 0.75, max stiffness 1.
    struct Row {
        const char* what;
        bool sideways, front;
        float slip, extremum, asymptote;
    } rows[] = {
        {"forward front, no slip: full grip", false, true, 0, 1, 0.75f},
        {"forward front, slip 0.3", false, true, 0.3f, 0.7f, 0.6f},
        {"forward front, large slip: floors at 0.5", false, true, 0.8f, 0.5f, 0.5f},
        {"forward rear: fixed at 1.0 and 1.2", false, false, 0.0f, 1.0f, 1.2f},
        {"forward rear, large slip: still 1.0 and 1.2", false, false, 3.0f, 1.0f, 1.2f},
        {"sideways front, slip 0.5", true, true, 0.5f, 0.5f, 0.5f},
        {"sideways front, large slip: floors at 0.4", true, true, 0.9f, 0.4f, 0.4f},
        {"sideways rear, slip 0.5", true, false, 0.5f, 0.5f, 0.5f},
        {"sideways rear, large slip: floors at 0.375", true, false, 1.0f, 0.375f, 0.375f},
    };
    for (const Row& r : rows) {
        qvDriftFriction f = r.sideways ? qvWheelExtension::DriftSideways(r.front, r.slip, 0.75f, 1)
                                       : qvWheelExtension::DriftForward(r.front, r.slip, 0.75f, 1);
        EXPECT_FLOAT_EQ(f.extremumValue, r.extremum) << r.what;
        EXPECT_FLOAT_EQ(f.asymptoteValue, r.asymptote) << r.what;
    }
}

TEST(WheelExtension, RelativeSlipWeighsSidewaysSpeedByATenth) {
    TestWorld world;
    Transform& wheel = world.Create("Wheel").transform();
    wheel.SetRotation(Quat::AngleAxis(90, Vec3::up));  // local +X is world -Z
    WheelHit hit;
    // Both parts are squared: 0.1 * 2 * 2 + 0.5 * 0.5 = 0.65. Read in world axes, the velocity's X
    // would be 0 and the sum only 0.25, so the turned wheel shows that its own axes are used.
    hit.forwardSlip = 0.5f;
    // World velocity (0, 0, -2): 2 m/s along the wheel's local +X.
    EXPECT_FLOAT_EQ(qvWheelExtension::GetRelativeSlipVelocity(wheel, {0, 0, -2}, hit),
                    0.1f * 4 + 0.25f);
}

TEST(WheelExtension, HandBrakeHalvesOnlyTheRearStiffness) {
    GroundFrictions ground;
    WheelFrictionCurve forward, sideways;
    forward.extremumValue = 0.9f;
    qvWheelExtension::UpdateFrictionCurve(ground, false, true, 1, 0.8f, forward, sideways);
    EXPECT_FLOAT_EQ(forward.stiffness, 0.5f);
    EXPECT_FLOAT_EQ(sideways.stiffness, 0.4f);
    EXPECT_FLOAT_EQ(forward.extremumValue, 0.9f) << "only the stiffness changes";
    // The curves go in again still holding 0.5 and 0.4. Getting 1 and 0.8 shows that stiffness is
    // set from the arguments, so the earlier halving leaves nothing behind.
    qvWheelExtension::UpdateFrictionCurve(ground, true, true, 1, 0.8f, forward, sideways);
    EXPECT_FLOAT_EQ(forward.stiffness, 1);
    EXPECT_FLOAT_EQ(sideways.stiffness, 0.8f);
}

TEST(WheelExtension, GroundIndexByMaterialIdentity) {
    TestWorld world;
    auto asphalt = std::make_shared<PhysicMaterial>();
    auto grass = std::make_shared<PhysicMaterial>();
    auto lookalike = std::make_shared<PhysicMaterial>(*grass);  // same values, other identity
    qvGroundData data;
    data.groundFrictions.resize(3);
    data.groundFrictions[0].physicsMaterial = asphalt;
    data.groundFrictions[1].physicsMaterial = grass;  // entry 2 has no material
    auto collider = [&](std::shared_ptr<PhysicMaterial> m) -> Collider* {
        auto& c = world.Create("Ground").AddComponent<BoxCollider>();
        c.SetSharedMaterial(std::move(m));
        return &c;
    };
    Transform& wheel = world.Create("Wheel").transform();
    // Index 0 is both asphalt's entry and the fallback. The misses are built to show up: the
    // copied material would give 1 if compared by value, the zero point would give 1 if ignored,
    // and the null collider would give 2 if treated as a missing material.
    struct Row {
        const char* what;
        Vector3 point;
        Collider* collider;
        int expected;
    } rows[] = {
        {"on grass", {1, 0, 2}, collider(grass), 1},
        {"on asphalt", {1, 0, 2}, collider(asphalt), 0},
        {"equal values are not the same material", {1, 0, 2}, collider(lookalike), 0},
        {"no material matches the entry without one", {1, 0, 2}, collider(nullptr), 2},
        {"no contact point: in the air", {0, 0, 0}, collider(grass), 0},
        {"no collider", {1, 0, 2}, nullptr, 0},
    };
    for (const Row& r : rows) {
        WheelHit hit;
        hit.point = r.point;
        hit.collider = r.collider;
        EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, hit, data), r.expected) << r.what;
    }
}

}  // namespace
}  // namespace sawari::test
