#include "PhysicsFixture.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"

namespace sawari::test {
namespace {

using JointTest = PhysicsTest;

// A 1 m rod whose top is at `top`, lying along `along` from there.
Rigidbody& Rod(TestWorld& w, const Vector3& top, const Vector3& along) {
    GameObject& g = w.Create("Rod");
    g.transform().SetPositionAndRotation(top, Quat::FromToRotation(Vec3::down, along));
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize({0.1f, 1, 0.1f});
    box.SetCenter({0, -0.5f, 0});
    return g.AddComponent<Rigidbody>();
}

TEST_F(JointTest, ABallJointHoldsItsAnchorWhileTheRodSwings) {
    Rigidbody& rod = Rod(world, {0, 3, 0}, Vec3::right);  // level: it swings down
    auto& joint = rod.gameObject().AddComponent<CharacterJoint>();
    joint.axis = Vec3::down;
    joint.swing1Limit = joint.swing2Limit = 120;
    float lowest = 10;
    for (int i = 0; i < 120; ++i) {
        world.Step();
        EXPECT_LT(Vec3::Distance(rod.transform().position(), {0, 3, 0}), 0.02f);
        lowest = std::min(lowest, rod.transform().TransformPoint({0, -1, 0}).y);
    }
    EXPECT_TRUE(joint.connected());
    EXPECT_LT(lowest, 2.2f);  // the far end swung well down
}

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndWithinItsLimits) {
    Rigidbody& rod = Rod(world, {0, 3, 0}, Vec3::forward);  // level along +Z
    auto& hinge = rod.gameObject().AddComponent<HingeJoint>();
    hinge.axis = Vec3::right;
    hinge.minLimit = -30;
    hinge.maxLimit = 30;
    world.Simulate(2);
    Vector3 end = rod.transform().TransformPoint({0, -1, 0});
    EXPECT_NEAR(end.x, 0, 0.02f);  // no sideways swing about any other axis
    // Hanging at the 30 degree limit below level: 0.5 m down from the pivot.
    float drop = 3 - end.y;
    EXPECT_NEAR(drop, std::sin(glm::radians(30.0f)), 0.05f);
}

TEST_F(JointTest, DestroyingEitherBodyDropsTheJoint) {
    for (bool destroyConnected : {true, false}) {
        TestWorld local;
        Rigidbody& top = Rod(local, {0, 3, 0}, Vec3::down);
        top.isKinematic = true;
        Rigidbody& bottom = Rod(local, {0, 2, 0}, Vec3::down);
        auto& joint = bottom.gameObject().AddComponent<CharacterJoint>();
        joint.connectedBody = &top;
        local.Simulate(0.5f);
        EXPECT_NEAR(bottom.transform().position().y, 2, 0.02f);  // held up by the top rod
        if (destroyConnected) {
            local.scene().Destroy(top.gameObject());
            local.Simulate(0.5f);
            EXPECT_FALSE(joint.connected());
            EXPECT_LT(bottom.transform().position().y, 1.5f);  // falls free
        } else {
            local.scene().Destroy(bottom.gameObject());
            local.Simulate(0.5f);  // nothing left pointing at the gone body
            EXPECT_NEAR(top.transform().position().y, 3, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace sawari::test
