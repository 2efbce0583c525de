/*
 * Checks which colliders stop each other and how their surfaces bounce and slide. The tests build
 * a small scene, run it for a set time and judge the outcome mostly by where an object ends up,
 * with limits set well between the possible results. Ignore rules are set through static Physics
 * calls, before the first contact or after it. Tests that loop over cases build a new TestWorld
 * for each, so bodies from one case cannot touch those of the next.
 */
#include "PhysicsFixture.h"

namespace sawari::test {
namespace {

using ContactTest = PhysicsTest;

// The layers are assigned in each case, so just the two switches differ. In 1 s a free crate falls
// about 4.9 m, from 1 to near −3.9, while a stopped one rests at 0.5; the limit of −1 tells them
// apart.
TEST_F(ContactTest, IgnoredPairsAndLayersFallThrough) {
    struct Case {
        const char* why;
        bool ignorePair, ignoreLayers;
        bool fallsThrough;
    };
    const Case cases[] = {
        {"plain contact", false, false, false},
        {"pair ignored", true, false, true},
        {"layers ignored", false, true, true},
    };
    for (const Case& c : cases) {
        TestWorld local;
        local.scene().frameLength = 0.02f;
        BoxCollider& floor = local.CreateGround();
        floor.gameObject().SetLayer(9);
        GameObject& g = local.Create("Crate");
        g.transform().SetPosition({0, 1, 0});
        g.SetLayer(8);
        auto& box = g.AddComponent<BoxCollider>();
        g.AddComponent<Rigidbody>();
        if (c.ignorePair) Physics::IgnoreCollision(floor, box);
        if (c.ignoreLayers) Physics::IgnoreLayerCollision(8, 9);
        local.Simulate(1.0f);
        float y = g.transform().position().y;
        EXPECT_EQ(y < -1.0f, c.fallsThrough) << c.why << " y=" << y;
    }
}

// The root is on neither ignored layer. If its layer stood for the whole body, the skid would land
// and hold the root at 1.1 m; with the skid passing through, half the deck's thickness leaves it
// at 0.1 m.
TEST_F(ContactTest, LayersApplyPerColliderInsideABody) {
    BoxCollider& floor = world.CreateGround();
    floor.gameObject().SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    GameObject& root = world.Create("Cart");
    root.transform().SetPosition({0, 3, 0});
    root.AddComponent<Rigidbody>();
    // A low skid on layer 8 passes through the floor; the higher deck on layer 0 lands.
    GameObject& skid = world.Create("Skid", &root.transform());
    skid.SetLayer(8);
    skid.transform().SetLocalPosition({0, -1, 0});
    skid.AddComponent<BoxCollider>().SetSize({1, 0.2f, 1});
    GameObject& deck = world.Create("Deck", &root.transform());
    deck.transform().SetLocalPosition({0, 0, 0});
    deck.AddComponent<BoxCollider>().SetSize({2, 0.2f, 2});
    world.Simulate(3.0f);
    EXPECT_NEAR(root.transform().position().y, 0.1f, 0.02f);
    // The bounds must be the deck's own. Those of the whole body would reach down to the skid's
    // underside, at about −1.
    Bounds b = deck.GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.min().y, 0.0f, 0.02f);
    EXPECT_NEAR(b.size().x, 2.0f, 0.01f);
}

// The contact already exists when the pair is ignored, so it must be dropped and the crate must
// not stay asleep. Half a second of free fall is about 1.2 m, which takes it from 0.5 to near
// −0.7.
TEST_F(ContactTest, IgnoringAfterRestingLetsItDrop) {
    BoxCollider& floor = world.CreateGround();
    Rigidbody& crate = DynamicBox("Crate", {0, 0.5f, 0});
    world.Simulate(0.5f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    Physics::IgnoreCollision(floor, *crate.GetComponent<BoxCollider>());
    world.Simulate(0.5f);
    EXPECT_LT(crate.transform().position().y, -0.5f);
}

TEST_F(ContactTest, MaterialsSetBounceAndSlide) {
    auto ice = std::make_shared<PhysicMaterial>("Ice");
    ice->dynamicFriction = ice->staticFriction = 0;
    auto rubber = std::make_shared<PhysicMaterial>("Rubber");
    rubber->bounciness = 1;
    {
        TestWorld local;
        local.scene().frameLength = 0.02f;
        // Ball and ground share the material, so the result does not hang on how two different
        // values are combined.
        local.CreateGround(200, 0, rubber);
        GameObject& g = local.Create("Ball");
        g.transform().SetPosition({0, 3, 0});
        g.AddComponent<SphereCollider>().SetSharedMaterial(rubber);
        g.AddComponent<Rigidbody>();
        float highest = 0;
        local.Simulate(0.9f);  // falls 2.5 m in about 0.71 s and bounces
        // Counting starts after the bounce, so the 3 m starting height cannot pass for a rebound.
        // The 60 steps of 0.02 s run from 0.9 to 2.1 s, and the top of the bounce comes at about
        // 1.43 s.
        for (int i = 0; i < 60; ++i) {
            local.Step();
            highest = std::max(highest, g.transform().position().y);
        }
        EXPECT_GT(highest, 2.0f);  // most of the 3 m comes back
    }
    float slid[2];
    for (int k = 0; k < 2; ++k) {
        TestWorld local;
        local.scene().frameLength = 0.02f;
        local.CreateGround(200, 0, k == 0 ? ice : nullptr);
        GameObject& g = local.Create("Crate");
        g.transform().SetPosition({0, 0.5f, 0});
        g.AddComponent<BoxCollider>().SetSharedMaterial(k == 0 ? ice : nullptr);
        auto& body = g.AddComponent<Rigidbody>();
        // Lets the crate settle on the ground before it is pushed, so that friction acts from the
        // start of the slide.
        local.Simulate(0.2f);
        body.SetVelocity({4, 0, 0});
        local.Simulate(1.0f);
        slid[k] = g.transform().position().x;
    }
    EXPECT_GT(slid[0], 3.8f);            // no friction: about 4 m in 1 s
    EXPECT_LT(slid[1], slid[0] - 1.0f);  // default friction brakes it
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

// Two bodies whose colliders are told to ignore each other pass through each other, whether
// the lower one is dynamic or kinematic, and whether the pair is ignored before or after they
// first touch.
TEST_F(ContactTest, IgnoredPairBetweenTwoBodiesPassesThrough) {
    for (bool kinematic : {false, true}) {
        for (bool late : {false, true}) {
            SCOPED_TRACE(std::string(kinematic ? "kinematic" : "dynamic") + (late ? ", late" : ""));
            TestWorld local;
            // The ground is far below, so the crate has room to fall and cannot be held up near
            // the table's height.
            local.CreateGround(200, -5);
            auto body = [&](const char* name, const Vector3& at,
                            const Vector3& size) -> Rigidbody& {
                GameObject& g = local.Create(name);
                g.transform().SetPosition(at);
                g.AddComponent<BoxCollider>().SetSize(size);
                return g.AddComponent<Rigidbody>();
            };
            Rigidbody& table = body("Table", {0, 0.5f, 0}, {3, 1, 3});
            // With no gravity a dynamic table hovers at 0.5 m without support, and its large mass
            // keeps a resting crate from pushing it far.
            table.mass = 100;
            table.isKinematic = kinematic;
            table.useGravity = false;
            // The table's top is at 1 m, so the crate starts 0.1 m above contact and would rest at
            // 1.5. Falling freely for 0.5 s it gets to about 0.37, below the limit of 0.5 though
            // still inside the table.
            Rigidbody& crate = body("Crate", {0, 1.6f, 0}, {1, 1, 1});
            auto ignore = [&] {
                Physics::IgnoreCollision(*table.GetComponent<BoxCollider>(),
                                         *crate.GetComponent<BoxCollider>());
            };
            if (!late) ignore();
            local.Simulate(0.5f);
            if (late) {
                EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f);  // resting on it
                ignore();
                local.Simulate(0.5f);
            }
            EXPECT_LT(crate.transform().position().y, 0.5f);
            // Ignored from the start, the weightless table never feels the crate.
            if (!late) {
                // Not checked in the late cases, where the resting crate has already pushed on the
                // table and a dynamic one may have drifted.
                EXPECT_NEAR(table.transform().position().y, 0.5f, 0.01f);
            }
        }
    }
}

}  // namespace
}  // namespace sawari::test
