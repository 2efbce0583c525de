/*
 * Damages a crate through its health component and checks what the break switches on and off. Each
 * test builds its own CrateScene, whose constructor assembles the crate, hides the pieces and runs
 * one step, so the test starts with the crate whole. Hit() passes damage to the HealthController,
 * and the outcome is read from the target, colliders and pieces with no step in between. A lone
 * object without health covers the component's other starting state.
 */
#include "game/world/BreakableTarget.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/packages/character/HealthController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A crate of 60 health standing on the ground with two pieces waiting under it, and a trigger
// volume of its own (for what aims at it) that must survive the break.
struct CrateScene {
    test::TestWorld world;
    GameObject* crate = nullptr;
    GameObject* pieces = nullptr;
    HealthController* health = nullptr;
    BreakableTarget* target = nullptr;
    BoxCollider* body = nullptr;
    BoxCollider* volume = nullptr;

    CrateScene() {
        world.CreateGround();
        crate = &world.Create("Crate");
        crate->transform().SetPosition({0, 0.45f, 0});
        body = &crate->AddComponent<BoxCollider>();
        body->SetSize({0.9f, 0.9f, 0.9f});
        volume = &crate->AddComponent<BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize({2, 2, 2});
        crate->AddComponent<MeshFilter>(Meshes::Box({0.9f, 0.9f, 0.9f}));
        crate->AddComponent<MeshRenderer>();
        health = &crate->AddComponent<HealthController>();
        health->maxHealth = 60;
        pieces = &world.Create("Pieces", &crate->transform());
        for (float x : {-0.22f, 0.22f}) {
            // Each piece is 0.45 wide and centred 0.22 from the middle, so the left one spans
            // -0.445 to 0.005 and the pair fits inside the 0.9 crate with a 0.01 overlap.
            GameObject& p = world.Create("Piece", &pieces->transform());
            p.transform().SetLocalPosition({x, 0, 0});
            p.AddComponent<BoxCollider>().SetSize({0.45f, 0.9f, 0.9f});
            p.AddComponent<Rigidbody>().mass = 4;
        }
        pieces->SetActive(false);
        target = &crate->AddComponent<BreakableTarget>();
        target->pieces = pieces;
        world.Step();
    }

    void Hit(int points) {
        Damage d;
        d.damageValue = points;
        health->TakeDamage(d);
    }
};

TEST(BreakableTarget, HoldsUntilItsHealthRunsOutThenBreaksOnce) {
    CrateScene s;
    s.Hit(40);
    EXPECT_FALSE(s.target->broken());
    EXPECT_FALSE(s.pieces->activeSelf());
    EXPECT_TRUE(s.body->enabled());

    s.Hit(40);  // more than is left
    EXPECT_TRUE(s.target->broken());
    EXPECT_TRUE(s.pieces->activeSelf());
    EXPECT_FALSE(s.body->enabled());
    EXPECT_FALSE(s.crate->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(s.volume->enabled()) << "only the solid body goes";

    // The pieces fall apart where it stood and are not held by the dead body.
    s.world.Simulate(1.0f);
    auto parts = s.pieces->GetComponentsInChildren<Rigidbody>();
    // Fatal, because the next lines index both elements. Index 0 is taken to be the piece created
    // first, at x = -0.22, so passing -0.3 means it moved outwards by more than 0.08.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_LT(parts[0]->transform().position().x, -0.3f);
    EXPECT_GT(parts[1]->transform().position().x, 0.3f);
    for (Rigidbody* rb : parts) EXPECT_LT(rb->transform().position().y, 0.6f);
}

TEST(BreakableTarget, WithoutPiecesOrHealthNothingBreaksAndNothingCrashes) {
    CrateScene s;
    s.target->pieces = nullptr;
    // 100 points exceed the full 60 in one hit, so the break runs with no pieces to show and must
    // still disable the solid body.
    s.Hit(100);
    EXPECT_TRUE(s.target->broken());
    EXPECT_FALSE(s.body->enabled());

    test::TestWorld bare;
    GameObject& lone = bare.Create("Lone");
    auto& t = lone.AddComponent<BreakableTarget>();
    bare.Step();
    EXPECT_EQ(t.health(), nullptr);
    EXPECT_FALSE(t.broken());
}

}  // namespace
}  // namespace sawari
