#include "platform/animation/HumanoidPose.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/core/Transform.h"
#include "support/Expect.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A figure standing at rest (arms hanging) whose clips are written by the test itself, so
// expected angles and distances follow from the file alone.
struct PoseFixture : ::testing::Test {
    test::TestWorld world;
    test::TempDir folder;
    std::unique_ptr<AnimationLibrary> library;
    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    HumanoidPose* pose = nullptr;

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / (name + ".json")) << text;
    }
    void SetUp() override {
        Write("Rest", R"({"length": 1, "loop": true})");
        Write("Reach", R"({"length": 1, "loop": true,
            "bones": {"LeftUpperArm": {"rotation": [[0, -80, 0, 0]]}}})");
        Write("Mix", R"({"blendTree": {"type": "1D", "parameter": "Amount",
            "children": [{"clip": "Rest", "threshold": 0}, {"clip": "Reach", "threshold": 1}]}})");
        Write("Climb", R"({"length": 2, "root": {"position": [[0, 0, 0, 0], [2, 0.5, 0.8, 0]]}})");
        library = std::make_unique<AnimationLibrary>(folder.path().string());

        AnimatorController c;
        c.AddFloat("Amount");
        AnimatorLayer& base = c.AddLayer("Base Layer");
        for (const char* s : {"Rest", "Reach", "Mix", "Climb"}) library->AddState(base, s);
        base.states[0].rootVelocity = {0, 0, 1};  // Rest has no clip motion: 1 m/s forward

        figure = &world.Create("Figure");
        BuildHumanoidSkeleton(*figure);
        animator = &figure->AddComponent<Animator>();
        animator->SetController(c);
        pose = &figure->AddComponent<HumanoidPose>();
        pose->library = library.get();
    }

    Transform& Bone(HumanoidBone b) { return *pose->bone(b); }
    // Forward swing of the left upper arm, degrees.
    float ArmAngle() {
        return Quat::Angle(Bone(HumanoidBone::LeftUpperArm).localRotation(), Quat::identity);
    }
};

TEST_F(PoseFixture, CrossFadeBlendsTheTwoPosesByItsProgress) {
    world.Step();
    EXPECT_NEAR(ArmAngle(), 0, 0.01f);
    animator->CrossFadeInFixedTime("Reach", 1.0f);
    for (int frames : {15, 15, 15}) {
        world.Step(frames);
        float p = animator->GetTransitionProgress(0);
        ASSERT_TRUE(animator->IsInTransition(0));
        EXPECT_NEAR(ArmAngle(), 80 * p, 0.1f) << "progress " << p;
    }
    world.Step(20);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(ArmAngle(), 80, 0.1f);
}

TEST_F(PoseFixture, BlendTreeFollowsItsParameter) {
    animator->Play("Mix");
    for (float amount : {0.0f, 0.25f, 0.5f, 1.0f}) {
        animator->SetFloat("Amount", amount);
        world.Step();
        EXPECT_NEAR(ArmAngle(), 80 * amount, 0.1f) << amount;
    }
}

TEST_F(PoseFixture, RootMotionMovesTheRootByTheClipsMotion) {
    figure->transform().SetPosition({2, 0, 3});
    figure->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X: its right is -Z
    animator->applyRootMotion = true;
    animator->Play("Climb");
    world.Step(60);
    test::ExpectVec(figure->transform().position(), {2, 0.4f, 2.75f}, 0.01f);  // half way
    world.Step(80);  // past the end of a clip that does not loop: it stops there
    test::ExpectVec(figure->transform().position(), {2, 0.8f, 2.5f}, 0.01f);

    // Without applying, the root pose carries the motion and the object stays.
    animator->applyRootMotion = false;
    animator->Play("Climb", 0, 0);
    Vector3 moved(0);
    for (int i = 0; i < 60; ++i) {
        world.Step();
        moved += animator->deltaPosition();
    }
    test::ExpectVec(figure->transform().position(), {2, 0.8f, 2.5f}, 1e-4f);
    test::ExpectVec(moved, {0, 0.4f, -0.25f}, 0.01f);

    // A state whose clip has no root motion moves by its root velocity.
    animator->applyRootMotion = true;
    animator->Play("Rest");
    world.Step(60);
    test::ExpectVec(figure->transform().position(), {3, 0.8f, 2.5f}, 0.02f);
}

TEST_F(PoseFixture, TwoBoneIKPutsTheHandOnReachableGoals) {
    const Vector3 goals[] = {
        {-0.185f, 1.3f, 0.4f},  // in front of the shoulder
        {-0.6f, 1.3f, 0.1f},    // out to the side
        {-0.1f, 1.75f, 0.3f},   // up and forward
        {-0.25f, 1.0f, 0.15f},  // low, near the hip
    };
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    for (const Vector3& g : goals) {
        animator->SetIKPosition(AvatarIKGoal::LeftHand, g);
        world.Step();
        EXPECT_LT(glm::distance(Bone(HumanoidBone::LeftHand).position(), g), 0.01f)
            << g.x << "," << g.y << "," << g.z;
        // The bones keep their lengths.
        EXPECT_NEAR(glm::distance(Bone(HumanoidBone::LeftUpperArm).position(),
                                  Bone(HumanoidBone::LeftLowerArm).position()),
                    HumanoidSizes::kUpperArm, 1e-3f);
    }
    // Half the weight: half way from the hanging hand to the goal.
    world.Step();
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0);
    world.Step();
    Vector3 hanging = Bone(HumanoidBone::LeftHand).position();
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
    animator->SetIKPosition(AvatarIKGoal::LeftHand, goals[0]);
    world.Step();
    EXPECT_LT(glm::distance(Bone(HumanoidBone::LeftHand).position(), (hanging + goals[0]) * 0.5f),
              0.01f);
}

TEST_F(PoseFixture, TwoBoneIKStretchesTowardAnUnreachableGoalWithoutFlipping) {
    const Vector3 shoulder(-0.185f, 1.44f, 0);
    const float reach = HumanoidSizes::kUpperArm + HumanoidSizes::kLowerArm;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    Vector3 firstBend(0), lastHand(0);
    bool first = true;
    // The goal walks straight ahead of the shoulder from within reach to far beyond it.
    for (float z = 0.3f; z <= 1.5f; z += 0.05f) {
        Vector3 goal = shoulder + Vector3(0, -0.1f, z);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, goal);
        world.Step();
        Vector3 hand = Bone(HumanoidBone::LeftHand).position();
        Vector3 elbow = Bone(HumanoidBone::LeftLowerArm).position();
        Vector3 line = glm::normalize(goal - shoulder);
        Vector3 bend = (elbow - shoulder) - line * glm::dot(elbow - shoulder, line);
        if (glm::distance(goal, shoulder) < reach * 0.98f) {
            EXPECT_LT(glm::distance(hand, goal), 0.01f) << z;
            if (first) firstBend = glm::normalize(bend);
            EXPECT_GT(glm::dot(glm::normalize(bend), firstBend), 0.5f) << "elbow flipped at " << z;
        } else {
            // Out of reach: a straight arm pointing at the goal.
            EXPECT_LT(Vec3::Angle(hand - shoulder, goal - shoulder), 1.0f) << z;
            EXPECT_NEAR(glm::distance(hand, shoulder), reach, 0.01f) << z;
            EXPECT_GE(glm::dot(bend, firstBend), -1e-3f) << "elbow flipped at " << z;
        }
        if (!first) {
            EXPECT_LT(glm::distance(hand, lastHand), 0.08f) << "hand jumped at " << z;
        }
        first = false;
        lastHand = hand;
    }
}

TEST_F(PoseFixture, FootIKReachesAPegWithTheKneeForward) {
    const Vector3 peg(-0.2f, 0.36f, 0.3f);
    animator->SetIKPosition(AvatarIKGoal::LeftFoot, peg);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
    world.Step();
    EXPECT_LT(glm::distance(Bone(HumanoidBone::LeftFoot).position(), peg), 0.01f);
    Vector3 hip = Bone(HumanoidBone::LeftUpperLeg).position();
    Vector3 knee = Bone(HumanoidBone::LeftLowerLeg).position();
    Vector3 line = glm::normalize(peg - hip);
    Vector3 bend = (knee - hip) - line * glm::dot(knee - hip, line);
    EXPECT_GT(bend.z, 0.05f);  // forward, not backward
    // The other leg is untouched.
    EXPECT_NEAR(Bone(HumanoidBone::RightFoot).position().y, HumanoidSizes::kAnkleHeight, 1e-3f);
}

TEST_F(PoseFixture, LookAtTurnsTheHeadWithinItsLimit) {
    struct Row {
        Vector3 target;
        float weight;
        float expectedDegrees;  // between the head's and the chest's forward
        bool towardTarget;      // the head points right at the target
    } rows[] = {
        {{1, 1.6f, 3}, 1, 18.43f, true},    // atan(1/3), within the limit
        {{1, 1.6f, 3}, 0.5f, 9.2f, false},  // half the turn
        {{-1, 1.6f, -3}, 1, 70, false},     // behind: held at the limit
        {{0, 2.5f, 1}, 1, 42.6f, true},     // up: atan(0.92 / 1)
    };
    animator->SetLookAtWeight(1);
    for (const Row& r : rows) {
        animator->SetLookAtPosition(r.target);
        animator->SetLookAtWeight(r.weight);
        world.Step();
        Transform& head = Bone(HumanoidBone::Head);
        Vector3 forward = head.rotation() * Vec3::forward;
        Vector3 chest = Bone(HumanoidBone::Chest).rotation() * Vec3::forward;
        EXPECT_NEAR(Vec3::Angle(forward, chest), r.expectedDegrees, 1.0f) << r.target.z;
        if (r.towardTarget) {
            EXPECT_LT(Vec3::Angle(forward, r.target - head.position()), 1.0f) << r.target.z;
        }
    }
}

// What the states can play is read when the scene starts, not when first played (a read mid-run
// is a hitch): a clip file gone afterwards still plays. A state without a clip is told of only
// when it plays, as before.
TEST(HumanoidPoseMotions, ReadWhenTheSceneStartsAndAMissingOneToldWhenPlayed) {
    test::TestWorld world;
    test::TempDir folder;
    std::ofstream(folder / "Late.json")
        << R"({"length": 2, "root": {"position": [[0, 0, 0, 0], [2, 0, 1, 0]]}})";
    AnimationLibrary library(folder.path().string());
    AnimatorController c;
    AnimatorLayer& base = c.AddLayer("Base Layer");
    base.AddState("Idle", 1, true);
    base.AddState("Late", 2, false);
    base.AddState("Ghost", 1, true);
    GameObject& figure = world.Create("Figure");
    BuildHumanoidSkeleton(figure);
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetController(c);
    HumanoidPose& pose = figure.AddComponent<HumanoidPose>();
    pose.library = &library;
    world.Step();
    std::filesystem::remove(folder / "Late.json");
    EXPECT_FALSE(world.Logged("Animation 'Ghost'"));
    animator.applyRootMotion = true;
    animator.Play("Late");
    world.Step(60);
    test::ExpectVec(figure.transform().position(), {0, 0.5f, 0}, 0.01f);  // half of its rise
    animator.Play("Ghost");
    world.Step(2);
    EXPECT_TRUE(world.Logged("Animation 'Ghost'"));
}

TEST(HumanoidPoseWithoutParts, MissingBonesAndAnimatorAreLoggedNotFatal) {
    test::TestWorld world;
    GameObject& g = world.Create("Empty");
    HumanoidPose& pose = g.AddComponent<HumanoidPose>();
    world.Step(3);
    EXPECT_FALSE(pose.hasSkeleton());
    EXPECT_TRUE(world.Logged("no bone 'Hips'"));
    EXPECT_TRUE(world.Logged("no animator"));
    g.AddComponent<Animator>();  // added late: found on the next frame
    world.Step(2);
    EXPECT_EQ(g.GetComponent<Animator>()->motionSource(), &pose);
    world.scene().Destroy(pose);  // the animator goes back to its states' velocities
    world.Step(2);
    EXPECT_EQ(g.GetComponent<Animator>()->motionSource(), nullptr);
}

}  // namespace
}  // namespace sawari
