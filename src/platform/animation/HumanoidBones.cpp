/*
 * Holds the rest skeleton as a table of names, parent indices and offsets, and builds the bone
 * objects from it. The table is indexed by the HumanoidBone value, and lookup by name returns that
 * same index.
 */
#include "platform/animation/HumanoidBones.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sawari {

namespace {
using namespace HumanoidSizes;
constexpr float kHipSide = 0.095f;
constexpr float kShoulderSide = 0.185f;
// Heights from the hips up: spine 1.05 m, chest 1.25 m, neck 1.48 m, head 1.58 m; the head's
// top is at 1.75 m. The hip joints sit 5 cm below the hips, the shoulders 19 cm above the chest.
constexpr float kHipDrop = kHipHeight - kUpperLeg - kLowerLeg - kAnkleHeight;  // 0.02
// Rows must stay in HumanoidBone order, and a parent must come before its children. Offsets add up
// along the chain: a foot is at 0.95 - 0.02 - 0.43 - 0.42 = 0.08 m, the ankle height.
const HumanoidBoneInfo kBones[kHumanoidBoneCount] = {
    {"Hips", -1, {0, kHipHeight, 0}},
    {"Spine", 0, {0, 0.10f, 0}},
    {"Chest", 1, {0, 0.20f, 0}},
    {"Neck", 2, {0, 0.23f, 0}},
    {"Head", 3, {0, 0.10f, 0}},
    {"LeftUpperArm", 2, {-kShoulderSide, 0.19f, 0}},
    {"LeftLowerArm", 5, {0, -kUpperArm, 0}},
    {"LeftHand", 6, {0, -kLowerArm, 0}},
    {"RightUpperArm", 2, {kShoulderSide, 0.19f, 0}},
    {"RightLowerArm", 8, {0, -kUpperArm, 0}},
    {"RightHand", 9, {0, -kLowerArm, 0}},
    {"LeftUpperLeg", 0, {-kHipSide, -kHipDrop, 0}},
    {"LeftLowerLeg", 11, {0, -kUpperLeg, 0}},
    {"LeftFoot", 12, {0, -kLowerLeg, 0}},
    {"RightUpperLeg", 0, {kHipSide, -kHipDrop, 0}},
    {"RightLowerLeg", 14, {0, -kUpperLeg, 0}},
    {"RightFoot", 15, {0, -kLowerLeg, 0}},
};
}  // namespace

const HumanoidBoneInfo& HumanoidBoneData(HumanoidBone bone) {
    return kBones[static_cast<int>(bone)];
}

// The match is exact, including case.
int FindHumanoidBone(std::string_view name) {
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        if (name == kBones[i].name) return i;
    }
    return -1;
}

std::array<Transform*, kHumanoidBoneCount> BuildHumanoidSkeleton(GameObject& root) {
    std::array<Transform*, kHumanoidBoneCount> bones{};
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        const HumanoidBoneInfo& b = kBones[i];
        // A parent has a lower index than its child, so its entry in bones is already filled here.
        Transform* parent = b.parent < 0 ? &root.transform() : bones[b.parent];
        GameObject& g = root.scene().CreateObject(b.name, parent);
        g.transform().SetLocalPosition(b.restOffset);
        g.transform().SetLocalRotation(Quat::identity);
        // The bones take the root's layer as it is now; a later change of the root's layer is not
        // passed on by this code.
        g.SetLayer(root.layer());
        bones[i] = &g.transform();
    }
    return bones;
}

}  // namespace sawari
