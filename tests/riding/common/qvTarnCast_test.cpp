#include "riding/common/qvTarnCast.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// Ignores the colliders it holds, like a vehicle ignoring its own body.
struct OwnColliders : ITarnColliderFilter {
    std::vector<const Collider*> own;
    bool FilterCollider(const Collider* c) override {
        for (const Collider* o : own) {
            if (o == c) return true;
        }
        return false;
    }
};

class ShapeCasters : public ::testing::Test {
protected:
    // A 1 m wall whose near face stands `face` metres along +Z from the origin.
    BoxCollider& Wall(float face, const std::string& name = "Wall") {
        GameObject& o = world.Create(name);
        o.transform().SetPosition({0, 0, face + 0.5f});
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.SetSize({4, 4, 1});
        return box;
    }
    void Cast(qvTarnCast& caster, ITarnColliderFilter* filter = nullptr) {
        Physics::SyncTransforms();
        const Vector3 forward{0, 0, 1};
        if (auto* box = dynamic_cast<qvTarnBoxCast*>(&caster)) {
            box->Cast(origin.transform(), forward, Quat::identity, {1, 1, 1}, Physics::AllLayers,
                      QueryTriggerInteraction::Ignore, filter);
        } else if (auto* capsule = dynamic_cast<qvTarnCapsuleCast*>(&caster)) {
            capsule->Cast(origin.transform(), forward, Physics::AllLayers,
                          QueryTriggerInteraction::Ignore, filter);
        } else if (auto* sphere = dynamic_cast<qvTarnSphereCast*>(&caster)) {
            sphere->Cast(forward, Physics::AllLayers, QueryTriggerInteraction::Ignore, filter);
        }
    }
    test::TestWorld world;
    GameObject& origin = world.Create("Caster");
};

TEST_F(ShapeCasters, BackOffMovesTheStartBackAndComesOffTheDistance) {
    Wall(1.0f);  // the sweeps from 0.5 m behind the origin meet it 1.5 m on
    qvTarnBoxCast box;
    box.halfExtents = {0.2f, 0.2f, 0.0f};
    box.backOff = 0.5f;
    Cast(box);
    EXPECT_TRUE(box.isDetected);
    EXPECT_FLOAT_EQ(box.distance, 1.0f);

    // The sphere's centre stops 1.4 m on, its front on the wall; the radius is added back, so
    // it too reads the distance from its configured start to the wall.
    qvTarnSphereCast sphere(Vector3(0, 0, 0), 0.1f, 2.0f);
    sphere.backOff = 0.5f;
    Cast(sphere);
    EXPECT_TRUE(sphere.isDetected);
    EXPECT_FLOAT_EQ(sphere.distance, 1.0f);
}

TEST_F(ShapeCasters, TheFilterSkipsTheNearestAndTheNextAcceptedHitIsReported) {
    BoxCollider& own = Wall(0.5f, "OwnBody");
    Wall(1.5f);
    OwnColliders filter;
    filter.own = {&own};
    qvTarnCapsuleCast capsule;
    capsule.origin1 = {-0.3f, 0, 0};
    capsule.origin2 = {0.3f, 0, 0};
    Cast(capsule, &filter);
    EXPECT_TRUE(capsule.isDetected);
    EXPECT_EQ(capsule.hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(capsule.distance, 1.5f, 0.011f);  // the sweep stops a radius short, added back
}

TEST_F(ShapeCasters, AStartInsideAColliderIsNeverAHit) {
    Wall(-0.5f);  // the origin lies inside it
    qvTarnSphereCast sphere;
    Cast(sphere);
    EXPECT_FALSE(sphere.isDetected);
    EXPECT_EQ(sphere.distance, 0);
}

TEST_F(ShapeCasters, TurnedOffCastersReportNothing) {
    Wall(1.0f);
    qvTarnBoxCast box;
    box.isDetected = true;
    box.distance = 3;
    box.useCast = false;
    Cast(box);
    EXPECT_FALSE(box.isDetected);
    EXPECT_EQ(box.distance, 0);
}

TEST(qvTarnCast, ClosestHitKeepsTheEarlierOfEqualDistancesAndCountsTheAccepted) {
    qvTarnCast cast;
    std::array<RaycastHit, qvTarnCast::kHitBufferSize> buffer{};
    buffer[0].distance = 0;  // started inside: dropped
    buffer[1].distance = 2;
    buffer[1].point = {1, 0, 0};
    buffer[2].distance = 2;  // as near as the first, later in the buffer
    buffer[2].point = {2, 0, 0};
    buffer[3].distance = 3;
    RaycastHit nearest;
    EXPECT_EQ(cast.GetClosestHit(4, nullptr, buffer, nearest), 3);
    EXPECT_EQ(nearest.point, Vector3(1, 0, 0));
    EXPECT_EQ(cast.GetClosestHit(0, nullptr, buffer, nearest), 0);
    EXPECT_EQ(nearest.distance, 0);  // cleared
}

}  // namespace
}  // namespace sawari
