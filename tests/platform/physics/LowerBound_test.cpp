// The world's lower bound: a body that falls below it is put back where it last stood.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace sawari::test {
namespace {

class LowerBoundTest : public PhysicsTest {
protected:
    // Frames until the world reports putting a body back, at most `seconds`.
    bool FallOut(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            world.Step();
            if (world.Logged("fell below the lower bound")) return true;
        }
        return false;
    }
};

// A ball rolled off a 4 m ledge (top at y = 0, edge at x = 2) comes back to the edge, at rest.
TEST_F(LowerBoundTest, ABallRolledOffALedgeIsPutBackAtTheEdge) {
    world.scene().System<PhysicsWorld>().lowerBound = -20;
    StaticBox("Ledge", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody& ball = DynamicSphere("Ball", {0, 0.5f, 0});
    world.Step();
    ball.SetVelocity({4, 0, 0});
    ASSERT_TRUE(FallOut(6));
    EXPECT_TRUE(world.Logged("'Ball' fell below the lower bound (y = -20)"));
    Vector3 p = ball.transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.05f) << "on the ledge's top";
    EXPECT_GT(p.x, 1.0f) << "where it rolled off";
    EXPECT_LT(p.x, 2.5f);
    EXPECT_LT(Vec3::Magnitude(ball.velocity()), 1e-4f);
    world.Step();
    EXPECT_GT(ball.position().y, 0.4f) << "taken there by the next step";
}

// A body that never stood on anything goes back to where it was first seen; above the bound
// nothing happens.
TEST_F(LowerBoundTest, ABodyThatNeverStoodGoesBackToWhereItStarted) {
    PhysicsWorld& physics = world.scene().System<PhysicsWorld>();
    physics.lowerBound = -5;
    Rigidbody& box = DynamicBox("Box", {3, 10, 0});
    world.Simulate(1.0f);  // 4.9 m down: still above the bound
    EXPECT_FALSE(world.Logged("fell below"));
    ASSERT_TRUE(FallOut(3));
    EXPECT_NEAR(box.transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(box.transform().position().y, 10, 0.01f) << "as seen after its first step";
}

}  // namespace
}  // namespace sawari::test
