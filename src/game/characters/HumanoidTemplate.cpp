#include "game/characters/HumanoidTemplate.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/animation/HumanoidPose.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
const std::shared_ptr<Mesh>& UnitCapsule() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Capsule(0.5f, 2.0f, 12, 3);
    return mesh;
}
const std::shared_ptr<Mesh>& UnitBox() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Box();
    return mesh;
}
const std::shared_ptr<Mesh>& UnitSphere() {
    static const std::shared_ptr<Mesh> mesh = Meshes::Sphere(0.5f, 16, 10);
    return mesh;
}

enum class Shape { Box, Capsule, Sphere };

// A drawn part under a bone, named "<bone>Shape" so it is never taken for a bone. Its own
// scale sizes the unit mesh; the bone keeps a unit scale for its children.
void AddShape(Transform& bone, const char* suffix, Shape shape, const Vector3& center,
              const Vector3& size, const Color& color, const Vector3& euler = Vec3::zero) {
    GameObject& g = bone.gameObject().scene().CreateObject(bone.name() + suffix, &bone);
    g.SetLayer(bone.gameObject().layer());
    g.transform().SetLocalPosition(center);
    g.transform().SetLocalEulerAngles(euler);
    Vector3 scale = size;
    if (shape == Shape::Capsule) scale = {size.x, size.y * 0.5f, size.z};  // unit capsule is 2 m
    g.transform().SetLocalScale(scale);
    const std::shared_ptr<Mesh>& mesh = shape == Shape::Box       ? UnitBox()
                                        : shape == Shape::Capsule ? UnitCapsule()
                                                                  : UnitSphere();
    g.AddComponent<MeshFilter>(mesh);
    g.AddComponent<MeshRenderer>().material.color = color;
}
}  // namespace

Template HumanoidTemplate(const HumanoidLook& look) {
    return [look](Scene& scene) -> GameObject& {
        using namespace HumanoidSizes;
        GameObject& root = scene.CreateObject(std::string(kHumanoidTemplateName));
        auto bones = BuildHumanoidSkeleton(root);
        auto b = [&](HumanoidBone bone) -> Transform& { return *bones[static_cast<int>(bone)]; };
        AddShape(b(HumanoidBone::Hips), "Shape", Shape::Box, {0, -0.02f, 0}, {0.31f, 0.17f, 0.2f},
                 look.trousers);
        AddShape(b(HumanoidBone::Spine), "Shape", Shape::Box, {0, 0.1f, 0}, {0.29f, 0.22f, 0.18f},
                 look.shirt);
        AddShape(b(HumanoidBone::Chest), "Shape", Shape::Box, {0, 0.11f, 0}, {0.36f, 0.25f, 0.21f},
                 look.shirt);
        AddShape(b(HumanoidBone::Neck), "Shape", Shape::Capsule, {0, 0.05f, 0},
                 {0.09f, 0.12f, 0.09f}, look.skin);
        Transform& head = b(HumanoidBone::Head);
        AddShape(head, "Shape", Shape::Sphere, {0, 0.07f, 0.01f}, {0.19f, 0.23f, 0.21f}, look.skin);
        AddShape(head, "Hair", Shape::Sphere, {0, 0.11f, -0.015f}, {0.2f, 0.17f, 0.21f}, look.hair);
        AddShape(head, "Nose", Shape::Box, {0, 0.06f, 0.105f}, {0.03f, 0.045f, 0.04f}, look.skin);
        for (int side = 0; side < 2; ++side) {
            bool left = side == 0;
            auto pick = [&](HumanoidBone l, HumanoidBone r) -> Transform& {
                return b(left ? l : r);
            };
            AddShape(pick(HumanoidBone::LeftUpperArm, HumanoidBone::RightUpperArm), "Shape",
                     Shape::Capsule, {0, -kUpperArm * 0.5f, 0}, {0.1f, kUpperArm + 0.1f, 0.1f},
                     look.shirt);
            AddShape(pick(HumanoidBone::LeftLowerArm, HumanoidBone::RightLowerArm), "Shape",
                     Shape::Capsule, {0, -kLowerArm * 0.5f, 0}, {0.08f, kLowerArm + 0.08f, 0.08f},
                     look.skin);
            AddShape(pick(HumanoidBone::LeftHand, HumanoidBone::RightHand), "Shape", Shape::Box,
                     {0, -0.075f, 0.005f}, {0.045f, 0.16f, 0.09f}, look.skin);
            AddShape(pick(HumanoidBone::LeftUpperLeg, HumanoidBone::RightUpperLeg), "Shape",
                     Shape::Capsule, {0, -kUpperLeg * 0.5f, 0}, {0.15f, kUpperLeg + 0.15f, 0.15f},
                     look.trousers);
            AddShape(pick(HumanoidBone::LeftLowerLeg, HumanoidBone::RightLowerLeg), "Shape",
                     Shape::Capsule, {0, -kLowerLeg * 0.5f, 0}, {0.12f, kLowerLeg + 0.12f, 0.12f},
                     look.trousers);
            AddShape(pick(HumanoidBone::LeftFoot, HumanoidBone::RightFoot), "Shape", Shape::Box,
                     {0, -kAnkleHeight * 0.5f, 0.06f}, {0.1f, kAnkleHeight, 0.26f}, look.shoes);
        }
        root.AddComponent<Animator>();
        root.AddComponent<HumanoidPose>();
        return root;
    };
}

}  // namespace sawari
