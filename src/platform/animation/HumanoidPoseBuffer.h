#pragma once
// A pose of the humanoid's bones: each bone's rotation and offset away from its rest pose.
#include <array>

#include "platform/animation/HumanoidBones.h"
#include "platform/math/Math.h"

namespace sawari {

struct BonePose {
    Quaternion rotation{1, 0, 0, 0};  // local, after the rest rotation
    Vector3 offset{0};                // m, added to the rest position in the parent's frame
};

using HumanoidPoseBuffer = std::array<BonePose, kHumanoidBoneCount>;

// Weighted pose blending: folding poses in with AccumulatePose keeps a running weighted mean.
// The first pose folded in with weight w > 0 replaces whatever `sum` held.
void AccumulatePose(HumanoidPoseBuffer& sum, float& sumWeight, const HumanoidPoseBuffer& pose,
                    float weight);

}  // namespace sawari
