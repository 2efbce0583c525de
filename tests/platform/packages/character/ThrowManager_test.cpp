/*
 * Throws stones from a hand through one run of stock and cooldown, checking the launch speed and
 * when a throw is refused. The steps build on each other: two stones are loaded, and each 0.6 s
 * wait outlasts the 0.5 s cooldown, so the refusal after the second wait comes from the empty
 * stock.
 */
#include "platform/packages/character/ThrowManager.h"

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

GameObject& Stone(Scene& scene) {
    GameObject& g = scene.CreateObject("Stone");
    g.AddComponent<SphereCollider>().SetRadius(0.05f);
    g.AddComponent<Rigidbody>().mass = 0.3f;
    return g;
}

TEST(ThrowManager, ThrowsAlongTheAimUntilNothingIsLeft) {
    test::TestWorld world;
    GameObject& hand = world.Create("ThrowManager");
    hand.transform().SetPosition({0, 1.5f, 0});
    auto& thrower = hand.AddComponent<ThrowManager>();
    thrower.throwable = Stone;
    thrower.currentThrowables = 2;
    thrower.cooldown = 0.5f;
    world.Step();
    GameObject* first = thrower.Throw(Vec3::forward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().position(), Vector3(0, 1.5f, 0));
    Vector3 v = first->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.z, thrower.throwSpeed, 1e-3f);
    EXPECT_NEAR(v.y, thrower.upwardSpeed, 1e-3f);
    EXPECT_EQ(thrower.Throw(Vec3::forward), nullptr);  // still cooling down
    world.Simulate(0.6f);
    EXPECT_TRUE(thrower.Throw(Vec3::right));
    world.Simulate(0.6f);
    EXPECT_EQ(thrower.currentThrowables, 0);
    EXPECT_EQ(thrower.Throw(Vec3::forward), nullptr);  // none left
    thrower.AddThrowables(10);
    EXPECT_EQ(thrower.currentThrowables, thrower.maxThrowables);
    // The stock is full and the cooldown has run out, so the zero direction is what refuses this
    // throw; the unchanged count shows it costs no stone.
    EXPECT_EQ(thrower.Throw(Vec3::zero), nullptr);  // no direction, nothing thrown
    EXPECT_EQ(thrower.currentThrowables, thrower.maxThrowables);
}

}  // namespace
}  // namespace sawari
