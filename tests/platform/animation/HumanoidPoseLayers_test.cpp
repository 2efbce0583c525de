/*
 * Checks how animation layers combine on a humanoid skeleton by playing small clips written to a
 * temporary folder and measuring how far single bones turn from rest. The fixture builds a
 * two-layer controller, hands it to an animator and lets the pose component turn the playing
 * states into bone rotations when the world steps. A change made through the animator therefore
 * shows in the bones only after a further step. Each clip holds one key per bone, so the expected
 * angles don't depend on the moment of playback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/HumanoidBones.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/core/Transform.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// A figure whose legs walk on the base layer ("Stride": the left thigh 30° forward) while an
// upper layer raises the left arm ("Raise": 80°); "Empty" on the upper layer has no clip.
struct LayeredPose : ::testing::Test {
    test::TestWorld world;
    test::TempDir folder;
    std::unique_ptr<AnimationLibrary> library;
    Animator* animator = nullptr;
    HumanoidPose* pose = nullptr;

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / (name + ".json")) << text;
    }
    void SetUp() override {
        Write("Stride", R"({"length": 1, "loop": true, "bones": {
            "LeftUpperLeg": {"rotation": [[0, -30, 0, 0]]},
            "LeftUpperArm": {"rotation": [[0, -20, 0, 0]]}}})");
        Write("Raise", R"({"length": 1, "loop": true,
            "bones": {"LeftUpperArm": {"rotation": [[0, -80, 0, 0]]}}})");
        library = std::make_unique<AnimationLibrary>(folder.path().string());
        AnimatorController c;
        library->AddState(c.AddLayer("Base Layer"), "Stride");
        AnimatorLayer& upper = c.AddLayer("UpperBody");
        upper.AddState("Empty", 1, true);
        library->AddState(upper, "Raise");
        GameObject& figure = world.Create("Figure");
        BuildHumanoidSkeleton(figure);
        animator = &figure.AddComponent<Animator>();
        animator->SetController(c);
        pose = &figure.AddComponent<HumanoidPose>();
        pose->library = library.get();
        // One step is taken here so that a test starts with the base clip already posed on the
        // bones.
        world.Step();
    }
    // The angle is measured from the identity and has no sign, so a key of -80 reads as 80.
    float Angle(HumanoidBone b) {
        return Quat::Angle(pose->bone(b)->localRotation(), Quat::identity);
    }
};

TEST_F(LayeredPose, TheUpperLayerTakesOnlyTheBonesItsClipKeys) {
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperArm), 20, 0.1f);  // "Empty" leaves the base arm
    animator->Play("Raise", 1, 0);
    world.Step(2);
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperArm), 80, 0.1f);
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperLeg), 30, 0.1f);  // the legs keep walking
    // Neither clip keys the right arm, so it stays at rest.
    EXPECT_NEAR(Angle(HumanoidBone::RightUpperArm), 0, 0.1f);
}

TEST_F(LayeredPose, LayerWeightAndCrossFadeBlendTowardTheBase) {
    animator->Play("Raise", 1, 0);
    animator->SetLayerWeight(1, 0.5f);
    world.Step(2);
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperArm), 50, 0.2f);  // half way from 20 to 80
    animator->SetLayerWeight(1, 1);
    animator->CrossFadeInFixedTime("Empty", 1.0f, 1);
    world.Step(30);
    ASSERT_TRUE(animator->IsInTransition(1));
    float p = animator->GetTransitionProgress(1);
    // The expected angle uses the progress the animator reports: at 0.5 it is 80 - 60 * 0.5 = 50.
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperArm), 80 - 60 * p, 0.5f);
    // 70 steps of 1/60 s now exceed the one second fade, so only the base arm is left.
    world.Step(40);
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperArm), 20, 0.1f);
}

TEST_F(LayeredPose, AnUpperBodyYawParameterTurnsSpineAndChestBeforeTheArmsAreSolved) {
    AnimatorController c;
    c.AddFloat("RotationMagnitude");
    library->AddState(c.AddLayer("Base Layer"), "Stride");
    // This controller replaces the fixture's and has no upper layer, so the clip and the yaw alone
    // pose the body.
    animator->SetController(c);
    animator->SetFloat("RotationMagnitude", 50);
    world.Step();
    EXPECT_NEAR(Angle(HumanoidBone::Chest), 0, 0.1f);  // no parameter named: nothing turns
    pose->upperBodyYawParameter = "RotationMagnitude";
    world.Step();
    // The 50° are split 20 to the spine and 30 to the chest. Local angles show each share, while
    // the chest's world forward below shows the sum, with sin 50° = 0.77.
    EXPECT_NEAR(Angle(HumanoidBone::Spine), 20, 0.1f);
    EXPECT_NEAR(Angle(HumanoidBone::Chest), 30, 0.1f);
    Vector3 chestForward = pose->bone(HumanoidBone::Chest)->forward();
    EXPECT_GT(chestForward.x, 0.7f);                           // 50° toward +X
    EXPECT_NEAR(Angle(HumanoidBone::LeftUpperLeg), 30, 0.1f);  // the legs are left alone
}

}  // namespace
}  // namespace sawari
