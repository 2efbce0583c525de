#include "platform/physics/PointJoint.h"

#include "PhysicsFixture.h"

namespace sawari::test {
namespace {

class PointJointTest : public PhysicsTest {
protected:
    // A heavy box moving sideways with a light box hung 1 m below it.
    void Build() {
        top = &DynamicBox("Top", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 50);
        top->useGravity = false;
        hanging = &DynamicBox("Hanging", {0, 4, 0}, {0.3f, 0.3f, 0.3f}, 1);
        joint = &hanging->gameObject().AddComponent<PointJoint>();
        joint->connectedBody = top;
        joint->anchor = {0, 0.5f, 0};            // 0.5 m above the hanging box
        joint->connectedAnchor = {0, -0.5f, 0};  // 0.5 m below the top box
    }
    float Gap() const {
        Vector3 a = hanging->transform().TransformPoint(joint->anchor);
        Vector3 b = top->transform().TransformPoint(joint->connectedAnchor);
        return Vec3::Distance(a, b);
    }
    Rigidbody* top = nullptr;
    Rigidbody* hanging = nullptr;
    PointJoint* joint = nullptr;
};

TEST_F(PointJointTest, HoldsTheAnchorsTogetherWhileTheOtherBodyMoves) {
    Build();
    world.Step();
    ASSERT_TRUE(joint->connected());
    for (int i = 0; i < 150; ++i) {
        top->SetVelocity({3, 0, 0});
        world.Step();
        ASSERT_LT(Gap(), 0.05f) << "step " << i;
    }
    // Dragged along 9 m, and still hanging below (gravity against the joint).
    EXPECT_NEAR(hanging->transform().position().x, top->transform().position().x, 1.0f);
    EXPECT_GT(top->transform().position().x, 8.0f);
    EXPECT_LT(hanging->transform().position().y, top->transform().position().y);
}

TEST_F(PointJointTest, LetsGoWhenEitherSideIsGoneAndHoldsAgainWhenBack) {
    Build();
    world.Step();
    ASSERT_TRUE(joint->connected());
    top->gameObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(joint->connected());
    world.Simulate(0.5f);  // falls freely meanwhile
    EXPECT_LT(hanging->transform().position().y, 3.5f);
    top->gameObject().SetActive(true);
    world.Step();
    EXPECT_TRUE(joint->connected());
    world.scene().Destroy(top->gameObject());
    world.Step(2);
    EXPECT_FALSE(joint->connected());
}

}  // namespace
}  // namespace sawari::test
