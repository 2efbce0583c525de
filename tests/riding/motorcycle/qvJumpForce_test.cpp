#include "riding/motorcycle/qvJumpForce.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class JumpForce : public ::testing::Test {
protected:
    JumpForce() {
        Scene::BuildScope build(world.scene());
        GameObject& machine = world.Create("Machine");
        jump = &machine.AddComponent<qvJumpForce>();
        jump->usePhysicalForce = true;
        jump->forceRadius = 5;
        ground = &world.Create("GroundVfx");
        air = &world.Create("AirVfx");
        jump->onGroundVfx = ground;
        jump->onAirVfx = air;
    }
    // A 1 kg ball without gravity at `at`, a target unless `plain`.
    Rigidbody& Ball(const Vector3& at, bool plain = false, int layer = 0) {
        GameObject& g = world.Create("Ball");
        g.SetLayer(layer);
        g.transform().SetPosition(at);
        g.AddComponent<SphereCollider>().SetRadius(0.25f);
        auto& body = g.AddComponent<Rigidbody>();
        body.mass = 1;
        body.useGravity = false;
        if (!plain) g.AddComponent<qvJumpForceTarget>();
        return body;
    }
    // One push's effect: the force acts for one 0.02 s step on 1 kg.
    static constexpr float kOneStep = 0.02f;
    void Settle() { world.Step(2); }

    test::TestWorld world;
    qvJumpForce* jump = nullptr;
    GameObject* ground = nullptr;
    GameObject* air = nullptr;
};

TEST_F(JumpForce, PushesTargetsInTheRadiusOutwardAlongTheGroundOnly) {
    Rigidbody& east = Ball({3, 1, 0});
    Rigidbody& above = Ball({0, 3, 0});             // straight up: no direction on the ground
    Rigidbody& far = Ball({8, 0, 0});               // outside the radius
    Rigidbody& plain = Ball({0, 0, 3}, true);       // no target component
    Rigidbody& other = Ball({-3, 0, 0}, false, 9);  // another layer
    Settle();
    EXPECT_FALSE(ground->activeSelf());  // hidden at start
    jump->StartOneTimeForce(true);
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_FALSE(air->activeSelf());
    world.Step(2);
    // 300 N on 1 kg for one step, horizontal although the ball is higher than the machine.
    EXPECT_NEAR(east.velocity().x, 300 * kOneStep, 0.05f);
    EXPECT_NEAR(east.velocity().y, 0, 1e-4f);
    for (Rigidbody* still : {&above, &far, &plain, &other}) {
        EXPECT_LT(Vec3::Magnitude(still->velocity()), 1e-4f) << still->gameObject().name();
    }
}

TEST_F(JumpForce, TheMultipliersLimitTargetsButTheOneTimeForceIsReset) {
    Rigidbody& a = Ball({2, 0, 0});
    Rigidbody& b = Ball({0, 0, 2});
    Settle();
    jump->SetForceMultiplier(10);               // reset before the push
    jump->SetMaxForceTargetsMultiplier(0.15f);  // 10 × 0.15 → 1 target
    jump->StartOneTimeForce(false);
    world.Step(2);
    float pushed = Vec3::Magnitude(a.velocity()) + Vec3::Magnitude(b.velocity());
    EXPECT_NEAR(pushed, 300 * kOneStep, 0.05f) << "one target, at the configured force";
    EXPECT_TRUE(air->activeSelf());
}

TEST_F(JumpForce, ATargetWithTwoCollidersInTheSphereIsPushedTwice) {
    Rigidbody& twin = Ball({2, 0, 0});
    GameObject& extra = world.Create("Extra", &twin.transform());
    extra.transform().SetLocalPosition({0.5f, 0, 0});
    extra.AddComponent<BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    // The second collider lives on a child; give the child its own target so it is listed.
    extra.AddComponent<qvJumpForceTarget>();
    Settle();
    ASSERT_TRUE(jump->FindWindStormTargets());
    EXPECT_EQ(jump->forceTargetList.size(), 2u);
}

TEST_F(JumpForce, TheContinuousForcePushesEveryDelayUntilStopped) {
    Rigidbody& target = Ball({2, 0, 0});
    jump->forceRadius = 40;  // the pushed ball stays in reach
    Settle();
    jump->StartContinuousForce(true);
    world.Simulate(2.5f);  // pushes at about 0, 1 and 2 s after the first frame
    float after = target.velocity().x;
    EXPECT_NEAR(after, 3 * 300 * kOneStep, 0.1f);
    jump->SetForceMultiplier(2);  // applies to the following pushes
    world.Simulate(1.0f);
    EXPECT_NEAR(target.velocity().x - after, 2 * 300 * kOneStep, 0.1f);
    jump->StopWindForce();
    EXPECT_EQ(jump->force, jump->originalForce);
    float stopped = target.velocity().x;
    world.Simulate(3.0f);
    EXPECT_NEAR(target.velocity().x, stopped, 1e-4f);
}

}  // namespace
}  // namespace sawari
