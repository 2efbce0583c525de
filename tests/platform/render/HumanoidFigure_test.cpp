#include "platform/render/HumanoidFigure.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace sawari {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, tol)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

TEST(HumanoidFigure, TwoBoneReachKeepsBoneLengthsAndBendsTowardTheHint) {
    struct Case {
        Vector3 target;
        Vector3 expectedEnd;
        const char* what;
    } cases[] = {
        // Within reach: the end lands on the target.
        {{0, -0.6f, 0.2f}, {0, -0.6f, 0.2f}, "reachable"},
        // Too far: a straight limb (0.5 + 0.4) pointing at the target.
        {{0, -2, 0}, {0, -0.9f, 0}, "out of reach"},
        // Too close to fold that far: the end stops at |a − b| along the line.
        {{0, -0.01f, 0}, {0, -0.1f, 0}, "too close"},
    };
    for (const Case& c : cases) {
        auto limb = HumanoidFigure::SolveTwoBone({0, 0, 0}, c.target, 0.5f, 0.4f, {0, 0, 1});
        ExpectNear(limb.end, c.expectedEnd, 2e-3f, c.what);
        EXPECT_NEAR(glm::length(limb.joint - limb.root), 0.5f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::length(limb.end - limb.joint), 0.4f, 2e-3f) << c.what;
        if (std::string(c.what) == "reachable") {
            EXPECT_GT(limb.joint.z, 0.1f);  // toward the hint
        }
    }
    // Target on the root: no NaN.
    auto limb = HumanoidFigure::SolveTwoBone({1, 1, 1}, {1, 1, 1}, 0.5f, 0.4f, {0, 0, 1});
    EXPECT_FALSE(std::isnan(limb.joint.x) || std::isnan(limb.end.y));
}

TEST(HumanoidFigure, LimbsReachWeightedIKGoalsAndOthersKeepTheirPose) {
    Scene scene;
    GameObject& g = scene.CreateObject("Rider");
    g.transform().SetPosition({2, 0, 3});
    g.transform().SetEulerAngles({0, 90, 0});  // facing +X
    Animator& animator = g.AddComponent<Animator>();
    HumanoidFigure& figure = g.AddComponent<HumanoidFigure>();
    auto rest = figure.ComputePose();
    // Standing: hands hang by the hips, feet are on the ground under the hips.
    for (AvatarIKGoal foot : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
        EXPECT_NEAR(rest.limbs[static_cast<int>(foot)].end.y, 0.02f, 0.03f);
    }
    EXPECT_LT(rest.limbs[static_cast<int>(AvatarIKGoal::RightHand)].end.y, 1.0f);

    // Facing +X, the figure's right is −Z. A grip ahead of the right shoulder (2, 1.42, 2.8)
    // and a peg ahead of and below the right hip (2, 0.92, 2.9).
    Vector3 grip(2.4f, 1.2f, 2.85f), peg(2.2f, 0.45f, 2.9f);
    animator.SetIKPosition(AvatarIKGoal::RightHand, grip);
    animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    animator.SetIKPosition(AvatarIKGoal::RightFoot, peg);
    animator.SetIKPositionWeight(AvatarIKGoal::RightFoot, 1);
    auto posed = figure.ComputePose();
    ExpectNear(posed.limbs[static_cast<int>(AvatarIKGoal::RightHand)].end, grip, 1e-3f, "hand");
    ExpectNear(posed.limbs[static_cast<int>(AvatarIKGoal::RightFoot)].end, peg, 1e-3f, "foot");
    ExpectNear(posed.limbs[static_cast<int>(AvatarIKGoal::LeftHand)].end,
               rest.limbs[static_cast<int>(AvatarIKGoal::LeftHand)].end, 1e-5f, "left hand");
    // The knee bends the way the figure faces.
    EXPECT_GT(posed.limbs[static_cast<int>(AvatarIKGoal::RightFoot)].joint.x, 2.1f);

    // Half weight: halfway between the free pose and the goal (both within reach).
    animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    Vector3 half = (grip + rest.limbs[static_cast<int>(AvatarIKGoal::RightHand)].end) * 0.5f;
    ExpectNear(figure.ComputePose().limbs[static_cast<int>(AvatarIKGoal::RightHand)].end, half,
               1e-3f, "half weight");
}

TEST(HumanoidFigure, WalkingSwingsTheLegsApartAndStandingStillBringsThemBack) {
    Scene scene;
    GameObject& g = scene.CreateObject("Walker");
    HumanoidFigure& figure = g.AddComponent<HumanoidFigure>();
    auto gap = [&] {
        auto p = figure.ComputePose();
        return std::fabs(p.limbs[0].end.z - p.limbs[1].end.z);
    };
    EXPECT_LT(gap(), 1e-4f);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        g.transform().SetPosition(g.transform().position() + Vector3(0, 0, 1.6f / 60));
        scene.Step(1);
        widest = std::max(widest, gap());
    }
    EXPECT_GT(widest, 0.3f);
    scene.Step(120);
    EXPECT_LT(gap(), 0.02f);
}

}  // namespace
}  // namespace sawari
