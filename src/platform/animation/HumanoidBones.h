#pragma once
// The humanoid's skeleton: named bone objects under the character's root. The root's origin
// is between the feet and +Z is where the figure faces; every bone's rest rotation is the
// identity, so a clip's rotation of a bone is its rotation away from standing straight with the
// arms hanging.
#include <array>
#include <string_view>

#include "platform/math/Math.h"

namespace sawari {

class GameObject;
class Transform;

enum class HumanoidBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};
inline constexpr int kHumanoidBoneCount = 17;

struct HumanoidBoneInfo {
    const char* name;
    int parent;          // bone index; -1 for the hips, whose parent is the root
    Vector3 restOffset;  // m, from the parent bone (the root for the hips)
};

const HumanoidBoneInfo& HumanoidBoneData(HumanoidBone bone);
inline const HumanoidBoneInfo& HumanoidBoneData(int bone) {
    return HumanoidBoneData(static_cast<HumanoidBone>(bone));
}
// -1 when the name is no bone.
int FindHumanoidBone(std::string_view name);

// Creates the bone objects under `root` at their rest pose, each named as above.
std::array<Transform*, kHumanoidBoneCount> BuildHumanoidSkeleton(GameObject& root);

// Body sizes of the rest pose, m (a person of 1.75 m).
namespace HumanoidSizes {
inline constexpr float kHeight = 1.75f;
inline constexpr float kHipHeight = 0.95f;  // the hip bone above the root
inline constexpr float kUpperLeg = 0.43f;
inline constexpr float kLowerLeg = 0.42f;
inline constexpr float kAnkleHeight = 0.08f;  // the foot bone above the sole
inline constexpr float kUpperArm = 0.29f;
inline constexpr float kLowerArm = 0.26f;
}  // namespace HumanoidSizes

}  // namespace sawari
