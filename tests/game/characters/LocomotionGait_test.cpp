#include "platform/packages/character/LocomotionGait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/characters/CharacterAnimator.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/world/Layers.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/core/Transform.h"
#include "riding/character/qvThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// Follows both feet of a posed figure frame by frame: while an ankle is down on the ground
// (within 5 mm) it should stay where it was put down. `ground` is how far the ground has
// run under the figure by now (a figure standing still on a moving ground); zero when the
// body really moves.
struct FootSlip {
    struct Foot {
        Transform* bone = nullptr;
        bool down = false;
        Vector3 planted{0};
        int stances = 0;
    } feet[2];
    float worst = 0;  // m, the largest slip of a planted foot along the ground

    Transform* root;
    explicit FootSlip(Transform& r)
        : feet{{r.FindBelow("LeftFoot")}, {r.FindBelow("RightFoot")}}, root(&r) {}
    void Look(const Vector3& ground) {
        for (Foot& f : feet) {
            Vector3 at = f.bone->position() + ground;
            // Over the figure's own ground: a capsule settling a few millimetres into the
            // floor is not a foot coming down.
            float up = f.bone->position().y - root->position().y;
            bool flat = up - HumanoidSizes::kAnkleHeight < 0.005f;
            if (flat && !f.down) {
                f.planted = at;
                ++f.stances;
            }
            f.down = flat;
            if (flat)
                worst =
                    std::max(worst, glm::length(Vector2(at.x - f.planted.x, at.z - f.planted.z)));
        }
    }
    int fewestStances() const { return std::min(feet[0].stances, feet[1].stances); }
};

// Looks at the scene once a frame, as drawn: after the poses and the bodies' smoothing
// between physics steps, before the next frame puts the bodies back on their steps.
class AsDrawn final : public SceneSystem {
public:
    explicit AsDrawn(Scene&) {}
    std::function<void()> look;
    void AnimateIK() override {
        if (look) look();
    }
};

// The player walks on flat ground pushed by the stick (the motor's own speeds: a part-pushed
// stick is a slower walk, Left Alt a walk, Shift a sprint, C a crouch), and the feet it puts
// down stay where they are put, whatever the speed between a creep and a sprint.
TEST(LocomotionGait, ThePlayersPlantedFootStaysPutAtEveryWalkingSpeed) {
    struct Row {
        float stick;
        const char* key;  // held, or empty
        float speed;      // m/s the motor asks for (the ground's drag takes a few cm/s off)
    } rows[] = {{0.075f, "", 0.3f},  {0.125f, "", 0.5f},        {0.25f, "", 1.0f},
                {0.375f, "", 1.5f},  {0.5f, "", 2.0f},          {1.0f, "LeftAlt", 2.0f},
                {1.0f, "", 4.0f},    {1.0f, "LeftShift", 6.0f}, {0.1f, "C", 0.3f},
                {0.25f, "C", 0.75f}, {1.0f, "C", 1.5f}};
    for (const Row& r : rows) {
        std::string name = std::to_string(r.stick) + " " + r.key;
        test::TestWorld world;
        world.scene().smoothAsDrawn = true;  // the body as drawn, between physics steps
        RegisterGameLayers();
        world.CreateGround(400);
        GameObject& player = world.scene().Instantiate(CharacterTemplate(HumanoidTemplate()),
                                                       {0, 0, -150}, Quat::identity);
        world.Simulate(0.3f);
        if (*r.key) world.input().SetKey(r.key, true);
        if (std::string_view(r.key) == "C") {
            world.Step();
            world.input().SetKey(r.key, false);
        }
        world.input().SetAxis("Vertical", r.stick);
        world.Simulate(1.0f);  // up to speed and into the stride
        FootSlip slip(player.transform());
        const Vector3 from = player.transform().position();
        // Over three cycles or more (a walk's is 1.6 m), within a sprint's stamina.
        const float seconds = std::max(2.0f, 5.0f / r.speed);
        AsDrawn& drawn = world.scene().System<AsDrawn>();
        drawn.look = [&] { slip.Look(Vector3(0)); };
        world.Simulate(seconds);
        drawn.look = nullptr;
        float speed = glm::length(player.transform().position() - from) / seconds;
        EXPECT_NEAR(speed, r.speed, 0.08f) << name;
        EXPECT_LT(slip.worst, 0.02f) << name << " at " << r.speed << " m/s";
        EXPECT_GE(slip.fewestStances(), 2) << name;
    }
}

// Between two strides (a walk speeding into a run, a run into a sprint) the blend and its
// rate follow the speed too.
TEST(LocomotionGait, BetweenStridesThePlantedFootKeepsPace) {
    LocomotionGait gait;
    for (float speed : {2.25f, 2.5f, 3.0f, 3.5f, 3.75f, 4.5f, 5.0f, 5.5f}) {
        test::TestWorld world;
        GameObject& root = world.scene().Instantiate(HumanoidTemplate());
        Animator& a = *root.GetComponent<Animator>();
        a.SetController(CharacterAnimatorController());
        GaitPace pace = gait.Pace(speed, false);
        a.SetFloat("InputMagnitude", pace.blend);
        a.SetFloat("LocomotionRate", pace.rate);
        world.Step(5);
        FootSlip slip(root.transform());
        for (int frame = 0; frame < 150; ++frame) {
            world.Step();
            slip.Look(root.transform().forward() * (speed * static_cast<float>(frame) / 60.0f));
        }
        EXPECT_LT(slip.worst, 0.02f) << speed << " m/s";
        EXPECT_GE(slip.fewestStances(), 2) << speed << " m/s";
    }
}

// The gait's own idea of each stride clip's cycle is the clip's, so regenerated clips that
// change a cycle cannot leave the blend's rate behind.
TEST(LocomotionGait, KnowsTheStrideClipsCycles) {
    LocomotionGait gait;
    struct Row {
        const char* clip;
        float cycle;
    } rows[] = {{"walk", gait.walkClipCycle},
                {"run", gait.runClipCycle},
                {"sprint", gait.sprintClipCycle},
                {"crouch_walk", gait.crouchWalkClipCycle}};
    for (const Row& r : rows) {
        const AnimationMotion* m = AnimationLibrary::Shared().Find(r.clip);
        ASSERT_NE(m, nullptr) << r.clip;
        EXPECT_NEAR(m->lead().length(), r.cycle, 1e-4f) << r.clip;
    }
}

}  // namespace
}  // namespace sawari
