#include <array>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace sawari::test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaycastFollowsLayerMaskAndTriggerOption) {
    GameObject& trigger = StaticBox("Trigger", {0, 0, 4}, {2, 2, 0.2f}, true);
    GameObject& wall = StaticBox("Wall", {0, 0, 8}, {2, 2, 0.2f});
    wall.SetLayer(9);
    trigger.SetLayer(0);
    struct Case {
        int32_t mask;
        QueryTriggerInteraction qti;
        bool globalHitsTriggers;
        const char* expected;  // name of the hit, or "" for none
    };
    const Case cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true,
         "Trigger"},  // default sees triggers
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false,
         "Wall"},                                                             // global switch off
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Wall"},  // ignored per call
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false,
         "Trigger"},                                               // forced per call
        {1 << 9, QueryTriggerInteraction::Collide, true, "Wall"},  // mask skips layer 0
        {1 << 0, QueryTriggerInteraction::Ignore, true, ""},       // nothing left
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Wall"},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, Vec3::forward, hit, 100, c.mask, c.qti);
        EXPECT_EQ(found ? hit.collider->name() : std::string(), c.expected)
            << c.mask << " " << static_cast<int>(c.qti);
    }
    Physics::SetQueriesHitTriggers(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vec3::forward, hit, 100, 1 << 9));
    EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(hit.point, Vector3(0, 0, 7.9f)), 0, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward, 7.8f, 1 << 9));
}

// Destroying most of a row of static boxes in one frame: the rest are still found and the
// destroyed ones are not, before and after the next step; a body dropped on the row lands on a
// survivor.
TEST_F(QueryTest, ManyStaticCollidersLeaveInOneFrame) {
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 200; ++i) {
        boxes.push_back(&StaticBox("Box", {2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1}));
    }
    world.Step();
    for (int i = 0; i < 200; ++i) {
        if (i % 4 != 0) world.scene().Destroy(*boxes[static_cast<size_t>(i)]);
    }
    Rigidbody& ball = DynamicSphere("Ball", {8, 3, 0}, 0.25f);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before the step" : "after it");
        world.Step();
        for (int i = 0; i < 200; ++i) {
            bool kept = i % 4 == 0;
            EXPECT_EQ(Physics::Raycast({2.0f * static_cast<float>(i), 5, 0.3f}, Vec3::down, 10),
                      kept)
                << i;
        }
    }
    world.Step(60);
    EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.02f);  // on box 4's top
}

TEST_F(QueryTest, RayStartingInsideASolidDoesNotHitIt) {
    StaticBox("Box", {0, 0, 0}, {2, 2, 2});
    StaticBox("Far", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vec3::forward, hit));
    EXPECT_EQ(hit.collider->name(), "Far");
    std::array<RaycastHit, 4> all;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, -10}, Vec3::forward, all), 2);
    EXPECT_EQ(all[0].collider->name(), "Box");
    EXPECT_EQ(all[1].collider->name(), "Far");
}

TEST_F(QueryTest, RaycastHitsATriangleMeshFromAbove) {
    GameObject& g = world.Create("Terrain");
    auto& mesh = g.AddComponent<MeshCollider>();
    mesh.vertices = {{-10, 0, -10}, {-10, 2, 10}, {10, 2, 10}, {10, 0, -10}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.MarkMeshChanged();
    world.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);  // half-way up the 2 m rise over 20 m
    EXPECT_EQ(hit.collider, &mesh);
}

TEST_F(QueryTest, MirroredMeshLiesWhereItsScaleSays) {
    // A 2 m square slab from x = 1 to 3, mirrored by a scale of −1 along X to x = −3 .. −1.
    GameObject& g = world.Create("Slab");
    g.transform().SetLocalScale({-1, 1, 1});
    auto& mesh = g.AddComponent<MeshCollider>();
    mesh.vertices = {{1, 0, -1}, {1, 0, 1}, {3, 0, 1}, {3, 0, -1}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.MarkMeshChanged();
    world.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2, 5, 0}, Vec3::down, hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({2, 5, 0}, Vec3::down, 10));
}

TEST_F(QueryTest, OverlapSphereFillsTheBufferUpToItsSize) {
    for (int i = 0; i < 5; ++i) {
        GameObject& g = StaticBox("Box", {static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f});
        g.SetLayer(i % 2 == 0 ? 3 : 4);
    }
    StaticBox("Zone", {0, 0, 0}, {1, 1, 1}, true);
    std::array<Collider*, 8> found{};
    // Reaches x = 0.5..3.5: boxes 1, 2 and 3 (each 0.25 m either side of its centre).
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 1.5f, found), 3);
    std::array<Collider*, 2> small{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 10, small), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 10, found, 1 << 3), 3);  // boxes 0, 2, 4
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, found, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, found), 2);
}

// A body moving at 10 m/s with a solid box and a trigger box side by side along Z: after a step
// queries find both where the body now is.
TEST_F(QueryTest, TriggersOnAMovingBodyAreFoundWhereTheBodyIs) {
    Rigidbody& body = DynamicBox("Cart", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    body.useGravity = false;
    GameObject& door = world.Create("Door", &body.transform());
    door.transform().SetLocalPosition({0, 0, 1});
    door.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    door.GetComponent<BoxCollider>()->SetIsTrigger(true);
    world.Step();
    body.SetVelocity({10, 0, 0});
    world.Step(10);
    const float x = body.position().x;
    ASSERT_GT(x, 1.5f);
    struct Case {
        float z;
        const char* expected;
    };
    const Case cases[] = {{0, "Cart"}, {1, "Door"}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 5, c.z}, Vec3::down, hit, 10, Physics::AllLayers,
                                     QueryTriggerInteraction::Collide))
            << c.expected;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.point.y, 0.1f, 1e-3f);
    }
}

// Three thin walls across +Z at 2, 4 and 6 m, 0.2 m thick.
class SweepTest : public PhysicsTest {
protected:
    void SetUp() override {
        for (float z : {6.0f, 2.0f, 4.0f}) {
            StaticBox("Wall" + std::to_string(static_cast<int>(z)), {0, 0, z}, {4, 4, 0.2f});
        }
    }
};

TEST_F(SweepTest, SphereSweepHitsAreNearestFirstAndCapped) {
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vec3::forward, two, 100), 2);
    EXPECT_EQ(two[0].collider->name(), "Wall2");
    EXPECT_EQ(two[1].collider->name(), "Wall4");
    // The sphere's front touches the wall's near face at 1.9 m: centre travel 1.4 m.
    EXPECT_NEAR(two[0].distance, 1.4f, 0.02f);
    EXPECT_NEAR(two[1].distance, 3.4f, 0.02f);
    EXPECT_NEAR(two[0].point.z, 1.9f, 0.02f);
    std::array<RaycastHit, 8> all;
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vec3::forward, all, 100), 3);
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vec3::forward, all, 3.0f), 1);
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, Vec3::forward, all, 100, 0), 0);
}

TEST_F(SweepTest, SweepsStartingInsideReportDistanceZeroAndPointZero) {
    std::array<RaycastHit, 8> hits;
    // Each shape starts overlapping Wall2 and then runs on to Wall4 and Wall6.
    int sphere = Physics::SphereCastNonAlloc({0, 0, 2}, 0.3f, Vec3::forward, hits, 100);
    ASSERT_EQ(sphere, 3);
    EXPECT_EQ(hits[0].collider->name(), "Wall2");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vec3::zero);
    EXPECT_NEAR(hits[1].distance, 4 - 0.1f - 0.3f - 2, 0.02f);

    int box = Physics::BoxCastNonAlloc({0, 0, 2}, {0.5f, 0.5f, 0.5f}, Vec3::forward, hits,
                                       Quat::identity, 100);
    ASSERT_EQ(box, 3);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 4 - 0.1f - 0.5f - 2, 0.02f);

    int capsule =
        Physics::CapsuleCastNonAlloc({-1, 0, 2}, {1, 0, 2}, 0.25f, Vec3::forward, hits, 100);
    ASSERT_EQ(capsule, 3);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 4 - 0.1f - 0.25f - 2, 0.02f);

    // The single sphere cast skips what it starts in.
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 2}, 0.3f, Vec3::forward, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Wall4");
}

TEST_F(SweepTest, RotatedBoxSweepUsesItsOrientation) {
    std::array<RaycastHit, 4> hits;
    // A 2 m long box turned to lie along Z reaches the wall 1 m sooner than lying along X.
    Vector3 half{1, 0.1f, 0.1f};
    ASSERT_GE(Physics::BoxCastNonAlloc({0, 0, 0}, half, Vec3::forward, hits, Quat::identity, 100),
              1);
    float across = hits[0].distance;
    ASSERT_GE(Physics::BoxCastNonAlloc({0, 0, 0}, half, Vec3::forward, hits,
                                       Quat::AngleAxis(90, Vec3::up), 100),
              1);
    EXPECT_NEAR(across - hits[0].distance, 0.9f, 0.03f);
}

TEST_F(SweepTest, SweepSeesTriggersOnlyWhenAsked) {
    StaticBox("Zone", {0, 0, 1}, {4, 4, 0.2f}, true);
    std::array<RaycastHit, 8> hits;
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.2f, Vec3::forward, hits, 100,
                                          Physics::AllLayers, QueryTriggerInteraction::Ignore),
              3);
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.2f, Vec3::forward, hits, 100,
                                          Physics::AllLayers, QueryTriggerInteraction::Collide),
              4);
    EXPECT_EQ(hits[0].collider->name(), "Zone");
}

TEST_F(QueryTest, SphereSweepMeetsEdgesSpheresAndCapsulesWhereGeometrySays) {
    // Sphere of radius 0.5 swept along +Z; every target is centred at z = 5.
    struct Row {
        const char* what;
        float startX;
        float distance;  // of the centre's travel, worked out by hand
        Vector3 point, normal;
    };
    const Row rows[] = {
        // Box 2 m wide, passing 0.3 m beside its face: touches the vertical edge x = 1, z = 4
        // when the centre is 0.5 from it: dz = √(0.25 − 0.09) = 0.4, centre z = 3.6.
        {"Box", 1.3f, 3.6f, {1, 0, 4}, {0.6f, 0, -0.8f}},
        // Ball of radius 1: centres 1.5 apart at contact.
        {"Ball", 0.0f, 3.5f, {0, 0, 4}, {0, 0, -1}},
        // Capsule lying along X (radius 0.5): the side is met at z = 5 − 1.
        {"Pipe", 1.2f, 4.0f, {1.2f, 0, 4.5f}, {0, 0, -1}},
    };
    for (const Row& r : rows) {
        TestWorld local;
        GameObject& g = local.Create(r.what);
        g.transform().SetPosition({0, 0, 5});
        if (std::string(r.what) == "Box") g.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        if (std::string(r.what) == "Ball") g.AddComponent<SphereCollider>().SetRadius(1);
        if (std::string(r.what) == "Pipe") {
            auto& c = g.AddComponent<CapsuleCollider>();
            c.SetDirection(0);
            c.SetHeight(4);
            c.SetRadius(0.5f);
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast({r.startX, 0, 0}, 0.5f, Vec3::forward, hit, 100)) << r.what;
        EXPECT_NEAR(hit.distance, r.distance, 1e-4f) << r.what;
        EXPECT_NEAR(Vec3::Distance(hit.point, r.point), 0, 1e-4f) << r.what;
        EXPECT_NEAR(Vec3::Distance(hit.normal, r.normal), 0, 1e-4f) << r.what;
        // Well to the side it passes by.
        EXPECT_FALSE(Physics::SphereCast({r.startX + 2.5f, 0, 0}, 0.5f, Vec3::forward, hit, 100))
            << r.what;
    }
}

}  // namespace
}  // namespace sawari::test
