/*
 * Drives a physics character through simulated keys and axes and checks where it ends up when it
 * runs, climbs, jumps and crouches; a last test does the same for a camera orbiting a target.
 * CapsuleWorld builds the ground and the character and lets it settle, and two fixtures derive
 * from it, one plain and one fed with a table of obstacles. The tests never call the motor to
 * move: they set input, let time pass, and compare positions with speed multiplied by time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A 1.8 m capsule character on flat ground at the origin, facing +Z, walking along +Z.
struct CapsuleWorld {
    test::TestWorld world;
    ThirdPersonController* cc = nullptr;
    CapsuleWorld() {
        world.CreateGround();
        GameObject& g = world.Create("Walker");
        g.SetLayer(8);
        g.transform().SetPosition({0, 0.01f, 0});
        auto& rb = g.AddComponent<Rigidbody>();
        rb.mass = 70;
        auto& capsule = g.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        capsule.SetSharedMaterial(std::make_shared<PhysicMaterial>("Slippery"));
        capsule.sharedMaterial()->dynamicFriction = 0;
        cc = &g.AddComponent<ThirdPersonController>();
        g.AddComponent<ThirdPersonInput>();
        // Time to drop the 1 cm it was placed above the ground, which takes about 0.05 s, so each
        // test starts with the character standing.
        world.Simulate(0.2f);
    }
    virtual ~CapsuleWorld() = default;
    Vector3 at() const { return cc->transform().position(); }
    // The position is the middle of the box and the size is its full extent, so an untilted top
    // lies at center.y + size.y / 2.
    BoxCollider& Box(const Vector3& center, const Vector3& size, const Vector3& euler = {}) {
        GameObject& g = world.Create("Box");
        g.transform().SetPosition(center);
        g.transform().SetEulerAngles(euler);
        auto& b = g.AddComponent<BoxCollider>();
        b.SetSize(size);
        return b;
    }
    // Lets go of the axis at the end but runs no frame after that, so the character still has its
    // walking speed on return. Tests that need it at rest must simulate a little longer.
    void Walk(float seconds) {
        world.input().SetAxis("Vertical", 1);
        world.Simulate(seconds);
        world.input().SetAxis("Vertical", 0);
    }
};

struct Capsule : CapsuleWorld, ::testing::Test {};

TEST_F(Capsule, StandsOnTheGroundAndRunsAtRunningSpeed) {
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_NEAR(at().y, 0, 0.03f);
    Walk(2);
    EXPECT_NEAR(cc->velocity.z, cc->runningSpeed, 0.2f);
    EXPECT_NEAR(at().z, 2 * cc->runningSpeed, 0.5f);  // minus the short run-up
    EXPECT_NEAR(at().y, 0, 0.03f);
}

struct Climb {
    const char* what;
    float slope;  // degrees; 0 = a step of `step` metres
    float step;   // m
    bool climbs;
};
// GoogleTest prints a parameter with this operator, so a failing row shows its description instead
// of raw bytes.
std::ostream& operator<<(std::ostream& o, const Climb& c) {
    return o << c.what;
}
struct Climbing : CapsuleWorld, ::testing::TestWithParam<Climb> {};

TEST_P(Climbing, ClimbsSlopesAndStepsWithinTheLimitsOnly) {
    const Climb& c = GetParam();
    if (c.slope > 0) {
        // Its top face rises from the ground 1.5 m ahead.
        Quaternion tilt = Quat::Euler(-c.slope, 0, 0);
        // The box turns about its middle, so the middle is placed to bring the near top edge, (0,
        // 0.1, -4) from it before the tilt, to z = 1.5 at ground level. The ramp then starts
        // flush, with no lip to step over.
        Box(Vector3(0, 0, 1.5f) + tilt * Vector3(0, -0.1f, 4), {3, 0.2f, 8}, {-c.slope, 0, 0});
    } else {
        // Centred at 11.5 and 20 m long, it starts at z = 1.5, the same distance ahead as the
        // ramps.
        Box({0, c.step / 2, 11.5f}, {3, c.step, 20}, {});  // longer than the 3 s walk
    }
    Walk(3);
    float risen = at().y;
    if (c.climbs) {
        EXPECT_GT(risen, c.slope > 0 ? 1.0f : c.step - 0.05f);
        if (c.slope == 0) {
            EXPECT_NEAR(risen, c.step, 0.05f);
        }
    } else {
        EXPECT_LT(risen, 0.15f);
        // The obstacle starts at 1.5, so 2.0 leaves room for the capsule to press a little way
        // onto the foot of the bank but not to get past.
        EXPECT_LT(at().z, 2.0f);  // held at the foot of it
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Climbing,
    ::testing::Values(Climb{"a 25 degree ramp", 25, 0, true},
                      Climb{"a 60 degree bank is steeper than the 45 degree limit", 60, 0, false},
                      Climb{"a 0.3 m step", 0, 0.3f, true},
                      Climb{"a 0.6 m step is higher than the 0.4 m limit", 0, 0.6f, false}));

TEST_F(Capsule, JumpsFallsAndLands) {
    world.input().TapKey("Space");
    float top = 0;
    for (int i = 0; i < 30; ++i) {
        world.Step();
        // The height is sampled every frame, since the position after the loop would not show the
        // peak.
        top = std::max(top, at().y);
    }
    // v = sqrt(2 g h) lifts the feet by the jump height.
    EXPECT_NEAR(top, cc->jumpHeight, 0.12f);
    world.Simulate(1);
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_FALSE(cc->isJumping);
    EXPECT_NEAR(at().y, 0, 0.03f);
}

TEST_F(Capsule, CrouchShrinksTheCapsuleAndALowCeilingRefusesStandingUp) {
    auto* capsule = cc->GetComponent<CapsuleCollider>();
    world.input().TapKey("C");
    world.Simulate(0.1f);
    ASSERT_TRUE(cc->isCrouching);
    EXPECT_NEAR(capsule->height(), 1.8f * cc->crouchHeightFactor, 1e-4f);
    // A roof 1.3 m up, 3 m ahead: walk under it.
    Box({0, 1.35f, 3}, {3, 0.1f, 2});
    // About 3 m of walking, which ends near the middle of the roof; it spans z = 2 to 4 with its
    // underside 1.3 m up, too low for 1.8 m.
    Walk(2.0f);  // at the crouch speed of 1.5 m/s
    world.Simulate(0.5f);
    // These bounds are the roof's edges moved in by the 0.3 m radius, so the whole capsule is
    // under it. Partly outside, the refusal to stand would prove less.
    ASSERT_GT(at().z, 2.3f);
    ASSERT_LT(at().z, 3.7f);
    world.input().TapKey("C");
    world.Simulate(0.1f);
    EXPECT_TRUE(cc->isCrouching);  // no room to stand
    EXPECT_NEAR(capsule->height(), 1.8f * cc->crouchHeightFactor, 1e-4f);
    // Another 3 m or so takes it well past the far edge at z = 4 before the next try to stand.
    Walk(2);
    world.Simulate(0.3f);
    world.input().TapKey("C");
    world.Simulate(0.1f);
    EXPECT_FALSE(cc->isCrouching);  // out in the open again
    EXPECT_NEAR(capsule->height(), 1.8f, 1e-4f);
}

TEST(FollowCamera, OrbitsZoomsAndIsPulledInFrontOfWalls) {
    test::TestWorld world;
    world.CreateGround();
    GameObject& target = world.Create("Target");
    auto& cam = world.Spawn<ThirdPersonCamera>("Camera");
    cam.target = &target.transform();
    cam.SetOrbit(0, 0);
    // Gives the camera time to settle before its distance and the pivot are measured.
    world.Simulate(0.5f);
    Vector3 pivot = cam.pivot();
    EXPECT_NEAR(Vec3::Distance(cam.transform().position(), pivot), 2.5f, 0.01f);
    EXPECT_LT(cam.transform().position().z, pivot.z);  // behind
    cam.RotateCamera(30, 0);                           // 90 degrees right at 3 degrees per unit
    world.Simulate(0.1f);
    // After the turn the camera looks along +X, so its place behind the pivot is now 2.5 m towards
    // -X.
    EXPECT_NEAR(cam.transform().position().x, pivot.x - 2.5f, 0.05f);
    cam.Zoom(-0.2f);  // out by 2 m
    // Zooming gets a full second to reach 2.5 + 2 = 4.5 m, whereas the wall below is given a
    // single frame.
    world.Simulate(1);
    EXPECT_NEAR(cam.currentDistance(), 4.5f, 0.05f);
    // A wall 1.5 m behind the pivot: the lens stops in front of it at once.
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition(pivot + Vector3(-1.6f, 0, 0));
    wall.AddComponent<BoxCollider>().SetSize({0.2f, 6, 6});
    world.Step();
    float gap = pivot.x - cam.transform().position().x;
    // The wall's near face is 1.5 m from the pivot, and the lens must keep its clip radius clear
    // of that. The lower bound makes sure it is not pulled in much further than needed.
    EXPECT_LT(gap, 1.5f - cam.clipRadius + 0.01f);
    EXPECT_GT(gap, 1.0f);
}

}  // namespace
}  // namespace sawari
