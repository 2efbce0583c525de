#include "game/characters/HumanoidTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/GameContent.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "riding/character/qvThirdPersonController.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// Lowest and highest drawn point of everything under the root, m.
void DrawnHeight(Transform& root, float& low, float& high) {
    for (Transform* c : root.children()) {
        if (MeshRenderer* r = c->gameObject().GetComponent<MeshRenderer>()) {
            Bounds b = r->bounds();
            low = std::min(low, b.center.y - b.extents.y);
            high = std::max(high, b.center.y + b.extents.y);
        }
        DrawnHeight(*c, low, high);
    }
}

TEST(HumanoidTemplate, HasEveryBoneUnderItsParent) {
    test::TestWorld world;
    GameContent content;
    const Template* t = content.loader.FindTemplate("Humanoid");
    ASSERT_NE(t, nullptr);
    GameObject& root = world.scene().Instantiate(*t);
    EXPECT_NE(root.GetComponent<Animator>(), nullptr);
    ASSERT_NE(root.GetComponent<HumanoidPose>(), nullptr);
    EXPECT_TRUE(root.GetComponent<HumanoidPose>()->hasSkeleton());
    struct Row {
        const char* bone;
        const char* parent;  // empty: the root itself
    } rows[] = {
        {"Hips", ""},
        {"Spine", "Hips"},
        {"Chest", "Spine"},
        {"Neck", "Chest"},
        {"Head", "Neck"},
        {"LeftUpperArm", "Chest"},
        {"LeftLowerArm", "LeftUpperArm"},
        {"LeftHand", "LeftLowerArm"},
        {"RightUpperArm", "Chest"},
        {"RightLowerArm", "RightUpperArm"},
        {"RightHand", "RightLowerArm"},
        {"LeftUpperLeg", "Hips"},
        {"LeftLowerLeg", "LeftUpperLeg"},
        {"LeftFoot", "LeftLowerLeg"},
        {"RightUpperLeg", "Hips"},
        {"RightLowerLeg", "RightUpperLeg"},
        {"RightFoot", "RightLowerLeg"},
    };
    for (const Row& r : rows) {
        Transform* bone = root.transform().FindBelow(r.bone);
        ASSERT_NE(bone, nullptr) << r.bone;
        ASSERT_NE(bone->parent(), nullptr);
        if (*r.parent) {
            EXPECT_EQ(bone->parent()->name(), r.parent) << r.bone;
        } else {
            EXPECT_EQ(bone->parent(), &root.transform()) << r.bone;
        }
    }
    // Left is -X, right +X (the figure faces +Z).
    EXPECT_LT(root.transform().FindBelow("LeftHand")->position().x, 0);
    EXPECT_GT(root.transform().FindBelow("RightFoot")->position().x, 0);
}

// Every drawn part comes from the body model (a part missing there would be the magenta
// placeholder box), and the head carries a face.
TEST(HumanoidTemplate, IsDressedFromTheBodyModelWithAFace) {
    test::TestWorld world;
    GameObject& root = world.scene().Instantiate(HumanoidTemplate());
    int parts = 0;
    std::vector<Transform*> open{&root.transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Transform* c : t->children()) open.push_back(c);
        MeshFilter* filter = t->gameObject().GetComponent<MeshFilter>();
        if (!filter) continue;
        ++parts;
        ASSERT_NE(filter->mesh, nullptr) << t->name();
        EXPECT_TRUE(filter->mesh->colors().empty()) << t->name() << " is the placeholder";
        EXPECT_GT(filter->mesh->triangles().size(), 36u) << t->name() << " is no more than a box";
    }
    EXPECT_GE(parts, 20);
    Transform* head = root.transform().FindBelow("Head");
    ASSERT_NE(head, nullptr);
    for (const char* feature : {"HeadEyesShape", "HeadIrisesShape", "HeadMouthShape",
                                "HeadNoseShape", "HeadHairShape", "HeadBrowsShape"}) {
        Transform* f = head->FindBelow(feature);
        ASSERT_NE(f, nullptr) << feature;
        // In front of the face or on the crown, never inside the neck.
        EXPECT_GT(f->gameObject().GetComponent<MeshRenderer>()->bounds().center.y, 1.55f)
            << feature;
    }
}

TEST(HumanoidTemplate, StandsOnItsOriginAsTallAsAPerson) {
    test::TestWorld world;
    GameObject& root =
        world.scene().Instantiate(HumanoidTemplate(), {3, 0, -2}, Quat::Euler(0, 40, 0));
    Animator& a = *root.GetComponent<Animator>();
    AnimatorController c;
    AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), "idle");
    a.SetController(c);
    for (int second = 0; second < 3; ++second) {
        world.Step(60);
        float low = 1e9f, high = -1e9f;
        DrawnHeight(root.transform(), low, high);
        // Soles on the ground and the top of the head at 1.75 m while breathing idly.
        EXPECT_NEAR(low, 0, 0.02f) << second;
        EXPECT_NEAR(high, 1.75f, 0.04f) << second;
        for (const char* foot : {"LeftFoot", "RightFoot"}) {
            EXPECT_NEAR(root.transform().FindBelow(foot)->position().y, 0.08f, 0.02f);
        }
    }
}

// On foot the lower foot stays on the ground through every cycle, at every blend of the
// locomotion tree, and neither foot sinks into it.
TEST(HumanoidTemplate, FeetStayOnTheGroundWhileMoving) {
    test::TestWorld world;
    GameObject& root = world.scene().Instantiate(HumanoidTemplate());
    Animator& a = *root.GetComponent<Animator>();
    AnimatorController c;
    c.AddFloat("InputMagnitude");
    AnimatorLayer& base = c.AddLayer("Base Layer");
    for (const char* m : {"Locomotion", "Crouch", "land"})
        AnimationLibrary::Shared().AddState(base, m);
    a.SetController(c);
    Transform& left = *root.transform().FindBelow("LeftFoot");
    Transform& right = *root.transform().FindBelow("RightFoot");
    struct Row {
        const char* state;
        float magnitude;
        float flight;  // m both feet may leave the ground between running steps
    } rows[] = {{"Locomotion", 0, 0},         {"Locomotion", 0.5f, 0},
                {"Locomotion", 0.75f, 0.03f}, {"Locomotion", 1.0f, 0.05f},
                {"Locomotion", 1.5f, 0.06f},  {"Crouch", 0, 0},
                {"Crouch", 0.5f, 0},          {"land", 0, 0}};
    for (const Row& r : rows) {
        a.Play(r.state, 0, 0);
        a.SetFloat("InputMagnitude", r.magnitude);
        for (int frame = 0; frame < 90; ++frame) {
            world.Step();
            float low =
                std::min(left.position().y, right.position().y) - HumanoidSizes::kAnkleHeight;
            EXPECT_GT(low, -0.02f) << r.state << " " << r.magnitude << " frame " << frame;
            EXPECT_LT(low, 0.02f + r.flight) << r.state << " " << r.magnitude << " frame " << frame;
        }
    }
}

// Each stride clip played at the speed the motor moves the body for it: a foot flat on the
// ground stays where it was put down (no sliding) until it lifts, for either foot.
TEST(HumanoidTemplate, AFlatFootStaysPutAtItsClipsSpeed) {
    test::TestWorld world;
    auto& motor = world.scene().CreateObject("Motor").AddComponent<qvThirdPersonController>();
    struct Row {
        const char* state;
        float magnitude;
        float speed;  // m/s
    } rows[] = {{"Locomotion", 0.5f, motor.walkSpeed},
                {"Locomotion", 1.0f, motor.runningSpeed},
                {"Locomotion", 1.5f, motor.sprintSpeed},
                {"Crouch", 0.5f, motor.crouchSpeed}};
    for (const Row& r : rows) {
        GameObject& root = world.scene().Instantiate(HumanoidTemplate());
        Animator& a = *root.GetComponent<Animator>();
        AnimatorController c;
        c.AddFloat("InputMagnitude");
        AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), r.state);
        a.SetController(c);
        a.SetFloat("InputMagnitude", r.magnitude);
        world.Step(5);
        struct Foot {
            Transform* bone;
            bool down = false;
            Vector3 planted{0};
            int stances = 0;
        } feet[] = {{root.transform().FindBelow("LeftFoot")},
                    {root.transform().FindBelow("RightFoot")}};
        // The figure stands still, so the ground runs backward under it at the body's speed.
        for (int frame = 0; frame < 150; ++frame) {
            world.Step();
            Vector3 forward = root.transform().forward();
            float run = r.speed * static_cast<float>(frame) / 60.0f;
            for (Foot& f : feet) {
                Vector3 at = f.bone->position() + forward * run;
                bool flat = f.bone->position().y - HumanoidSizes::kAnkleHeight < 0.005f;
                if (flat && !f.down) {
                    f.planted = at;
                    ++f.stances;
                }
                f.down = flat;
                if (!flat) continue;
                Vector2 slide(at.x - f.planted.x, at.z - f.planted.z);
                EXPECT_LT(glm::length(slide), 0.02f)
                    << r.state << " " << r.magnitude << " " << f.bone->name() << " frame " << frame;
            }
        }
        for (const Foot& f : feet) EXPECT_GE(f.stances, 2) << r.state << " " << r.magnitude;
        world.scene().DestroyImmediate(root);
    }
}

// Getting on and off with root motion: no foot goes into the ground, and the foot the figure
// stands on stays where it stood while the other swings over the seat.
TEST(HumanoidTemplate, MountingKeepsTheStandingFootPlanted) {
    struct Row {
        const char* state;
        const char* standingFoot;
        float fromTime, untilTime;  // normalised: while the standing foot is down
        float startHeight;          // m: the root starts on the ground or on the seat
    } rows[] = {{"GetOnMotorcycle_L_Near", "LeftFoot", 0, 0.5f, 0},
                {"GetOnMotorcycle_R_Near", "RightFoot", 0, 0.5f, 0},
                {"GetOnMotorcycle_L_Far", "LeftFoot", 0.26f, 0.6f, 0},  // after a step forward
                {"GetOnMotorcycle_R_Far", "RightFoot", 0.26f, 0.6f, 0},
                {"GetOffMotorcycle_L", nullptr, 0, 0, 0.8f},
                {"GetOffMotorcycle_R", nullptr, 0, 0, 0.8f}};
    for (const Row& r : rows) {
        test::TestWorld world;
        GameObject& root =
            world.scene().Instantiate(HumanoidTemplate(), {0, r.startHeight, 0}, Quat::identity);
        Animator& a = *root.GetComponent<Animator>();
        AnimatorController c;
        AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), r.state);
        a.SetController(c);
        a.applyRootMotion = true;
        bool down = false;
        Vector3 planted(0);
        for (int frame = 0; a.GetCurrentAnimatorStateInfo(0).normalizedTime < 1; ++frame) {
            ASSERT_LT(frame, 60 * 10) << r.state << " never came to its end";
            world.Step();
            float t = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
            for (const char* foot : {"LeftFoot", "RightFoot"}) {
                EXPECT_GT(root.transform().FindBelow(foot)->position().y, 0.05f)
                    << r.state << " " << foot << " at " << t;
            }
            if (r.standingFoot && t >= r.fromTime && t < r.untilTime) {
                Vector3 at = root.transform().FindBelow(r.standingFoot)->position();
                if (!down) planted = at;
                down = true;
                EXPECT_LT(glm::distance(at, planted), 0.05f) << r.state << " at " << t;
            }
        }
    }
}

// Seated on a motorcycle seat (the root on it), the riding tree with every lean and tuck keeps
// the hands on the grips and the feet on the pegs, and the knees and elbows where a rider's are.
TEST(HumanoidTemplate, RidingPoseReachesGripsAndPegs) {
    test::TestWorld world;
    GameObject& root =
        world.scene().Instantiate(HumanoidTemplate(), {0, 0.8f, 0}, Quat::Euler(0, -30, 0));
    Animator& a = *root.GetComponent<Animator>();
    AnimatorController c;
    c.AddFloat("InputHorizontal");
    c.AddFloat("InputVertical");
    AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), "Riding");
    a.SetController(c);
    // Grips and pegs of a motorcycle, from the seat point, m.
    struct Goal {
        AvatarIKGoal goal;
        const char* bone;
        Vector3 local;
    } goals[] = {{AvatarIKGoal::LeftHand, "LeftHand", {-0.3f, 0.26f, 0.65f}},
                 {AvatarIKGoal::RightHand, "RightHand", {0.3f, 0.26f, 0.65f}},
                 {AvatarIKGoal::LeftFoot, "LeftFoot", {-0.2f, -0.44f, 0.15f}},
                 {AvatarIKGoal::RightFoot, "RightFoot", {0.2f, -0.44f, 0.15f}}};
    for (const Goal& g : goals) {
        a.SetIKPosition(g.goal, root.transform().TransformPoint(g.local));
        a.SetIKPositionWeight(g.goal, 1);
    }
    // Without the foot goals the clip alone keeps the feet near the pegs: switching the goals
    // on and off does not make them jump.
    a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 0);
    a.SetIKPositionWeight(AvatarIKGoal::RightFoot, 0);
    world.Step(10);
    for (const Goal& g : goals) {
        if (g.goal != AvatarIKGoal::LeftFoot && g.goal != AvatarIKGoal::RightFoot) continue;
        Vector3 at = root.transform().FindBelow(g.bone)->position();
        EXPECT_LT(glm::distance(at, a.GetIKPosition(g.goal)), 0.06f) << g.bone << " without IK";
    }
    a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
    a.SetIKPositionWeight(AvatarIKGoal::RightFoot, 1);
    for (float x : {-1.0f, 0.0f, 0.6f, 1.0f}) {
        for (float y : {-1.0f, 0.0f, 0.4f, 1.0f}) {
            a.SetFloat("InputHorizontal", x);
            a.SetFloat("InputVertical", y);
            world.Step(10);
            for (const Goal& g : goals) {
                Vector3 at = root.transform().FindBelow(g.bone)->position();
                EXPECT_LT(glm::distance(at, a.GetIKPosition(g.goal)), 0.02f)
                    << g.bone << " at lean " << x << ", tuck " << y;
            }
            Transform& rootT = root.transform();
            for (const char* knee : {"LeftLowerLeg", "RightLowerLeg"}) {
                Vector3 k = rootT.InverseTransformPoint(rootT.FindBelow(knee)->position());
                EXPECT_GT(k.z, 0.25f) << knee;  // ahead of the hips, up by the tank
                EXPECT_GT(k.y, -0.2f) << knee;
            }
            for (const char* elbow : {"LeftLowerArm", "RightLowerArm"}) {
                Vector3 e = rootT.InverseTransformPoint(rootT.FindBelow(elbow)->position());
                EXPECT_LT(e.y, 0.6f) << elbow;  // below the shoulders
            }
            // Seated: the hips just above the seat.
            EXPECT_NEAR(rootT.InverseTransformPoint(rootT.FindBelow("Hips")->position()).y, 0.1f,
                        0.03f);
        }
    }
}

TEST(HumanoidTemplate, CarSeatPoseReachesTheSteeringWheel) {
    test::TestWorld world;
    GameObject& root =
        world.scene().Instantiate(HumanoidTemplate(), {0, 0.4f, 0}, Quat::Euler(0, 40, 0));
    Animator& a = *root.GetComponent<Animator>();
    AnimatorController c;
    AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), "CarDriving");
    a.SetController(c);
    Transform& rootT = root.transform();
    // The hatchback's rim from the driver's seat point, m.
    struct Goal {
        AvatarIKGoal goal;
        const char* bone;
        Vector3 local;
    } goals[] = {{AvatarIKGoal::LeftHand, "LeftHand", {-0.18f, 0.53f, 0.52f}},
                 {AvatarIKGoal::RightHand, "RightHand", {0.18f, 0.53f, 0.52f}}};
    // Without the goals the clip alone holds the hands near the rim, so taking them (as the
    // rider does once seated) or letting one go to shift barely moves the hand.
    world.Step(10);
    for (const Goal& g : goals) {
        Vector3 at = rootT.FindBelow(g.bone)->position();
        EXPECT_LT(glm::distance(at, rootT.TransformPoint(g.local)), 0.12f) << g.bone;
    }
    for (const Goal& g : goals) {
        a.SetIKPosition(g.goal, rootT.TransformPoint(g.local));
        a.SetIKPositionWeight(g.goal, 1);
    }
    world.Step(10);
    for (const Goal& g : goals) {
        Vector3 at = rootT.FindBelow(g.bone)->position();
        EXPECT_LT(glm::distance(at, rootT.TransformPoint(g.local)), 0.02f) << g.bone;
    }
    EXPECT_NEAR(rootT.InverseTransformPoint(rootT.FindBelow("Hips")->position()).y, 0.1f, 0.03f);
    for (const char* knee : {"LeftLowerLeg", "RightLowerLeg"}) {
        Vector3 k = rootT.InverseTransformPoint(rootT.FindBelow(knee)->position());
        EXPECT_GT(k.z, 0.3f) << knee;  // thighs forward along the seat
    }
}

}  // namespace
}  // namespace sawari
