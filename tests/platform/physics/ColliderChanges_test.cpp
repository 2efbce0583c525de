// A collider's setters mark it changed: the next step or query rebuilds that collider, and only
// that one.
#include <functional>
#include <memory>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari::test {
namespace {

using ColliderChanges = PhysicsTest;

// The top of whatever a ray straight down at the origin meets, or -1 for nothing.
float TopAtOrigin(QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
    RaycastHit hit;
    if (!Physics::Raycast({0, 5, 0}, Vec3::down, hit, 10, Physics::AllLayers, triggers)) return -1;
    return 5 - hit.distance;
}

TEST_F(ColliderChanges, EachSetterOfAPlacedColliderTakesEffectAtTheNextQuery) {
    struct Case {
        const char* what;
        std::function<Collider&(GameObject&)> add;  // at the origin, default shape
        float topBefore;
        std::function<void(Collider&)> change;
        float topAfter;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
    };
    auto box = [](GameObject& g) -> Collider& { return g.AddComponent<BoxCollider>(); };
    auto sphere = [](GameObject& g) -> Collider& { return g.AddComponent<SphereCollider>(); };
    auto capsule = [](GameObject& g) -> Collider& { return g.AddComponent<CapsuleCollider>(); };
    const Case cases[] = {
        {"box size", box, 0.5f,
         [](Collider& c) {
             static_cast<BoxCollider&>(c).SetSize({2, 4, 2});
         },
         2},
        {"box centre", box, 0.5f,
         [](Collider& c) {
             static_cast<BoxCollider&>(c).SetCenter({0, 1, 0});
         },
         1.5f},
        {"box made a trigger", box, 0.5f, [](Collider& c) { c.SetIsTrigger(true); }, -1,
         QueryTriggerInteraction::Ignore},
        {"sphere radius", sphere, 0.5f,
         [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(2); }, 2},
        {"sphere centre", sphere, 0.5f,
         [](Collider& c) {
             static_cast<SphereCollider&>(c).SetCenter({0, 1, 0});
         },
         1.5f},
        {"capsule height", capsule, 1,
         [](Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(4); }, 2},
        {"capsule laid along X", capsule, 1,
         [](Collider& c) { static_cast<CapsuleCollider&>(c).SetDirection(0); }, 0.5f},
        {"capsule radius", capsule, 1,
         [](Collider& c) {
             auto& k = static_cast<CapsuleCollider&>(c);
             k.SetRadius(1.5f);  // wider than the height: a sphere
         },
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& g = world.Create("Solid");
        Collider& collider = c.add(g);
        // A neighbour that nothing changes.
        GameObject& other = StaticBox("Other", {10, 0, 0}, {1, 1, 1});
        world.Step();
        EXPECT_NEAR(TopAtOrigin(c.triggers), c.topBefore, 1e-3f);
        // The query shows the change; the new shape's address may be the freed old one's, so
        // only the shapes that stay alive are compared by address.
        const btCollisionShape* neighbour = other.GetComponent<BoxCollider>()->link()->shape.get();
        c.change(collider);
        EXPECT_NEAR(TopAtOrigin(c.triggers), c.topAfter, 1e-3f);
        world.Step();
        EXPECT_EQ(other.GetComponent<BoxCollider>()->link()->shape.get(), neighbour)
            << "an unchanged collider was rebuilt";
        // The same value again is no change.
        const btCollisionShape* shape = collider.link()->shape.get();
        c.change(collider);
        world.Step();
        EXPECT_EQ(collider.link()->shape.get(), shape);
        world.scene().DestroyImmediate(g);
        world.scene().DestroyImmediate(other);
    }
}

TEST_F(ColliderChanges, AChangeWhileSwitchedOffIsSeenWhenSwitchedOn) {
    GameObject& g = StaticBox("Solid", {0, 0, 0}, {1, 1, 1});
    world.Step();
    auto& box = *g.GetComponent<BoxCollider>();
    box.SetEnabled(false);
    box.SetSize({1, 6, 1});
    world.Step();
    EXPECT_EQ(TopAtOrigin(), -1);
    box.SetEnabled(true);
    world.Step();
    EXPECT_NEAR(TopAtOrigin(), 3, 1e-3f);
}

TEST_F(ColliderChanges, ANewSurfaceOnAPlacedColliderSetsItsFriction) {
    GameObject& g = StaticBox("Ground", {0, 0, 0}, {4, 1, 4});
    world.Step();
    auto& box = *g.GetComponent<BoxCollider>();
    auto ice = std::make_shared<PhysicMaterial>("Ice");
    ice->dynamicFriction = ice->staticFriction = 0.05f;
    box.SetSharedMaterial(ice);
    world.Step();
    ASSERT_TRUE(box.link()->object);
    EXPECT_FLOAT_EQ(box.link()->object->getFriction(), 0.05f);
    box.SetSharedMaterial(nullptr);
    world.Step();
    EXPECT_NE(box.link()->object->getFriction(), 0.05f);
}

}  // namespace
}  // namespace sawari::test
