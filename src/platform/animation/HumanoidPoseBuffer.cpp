/*
 * Folds poses one at a time into a weighted mean, bone by bone, with the caller holding the weight
 * gathered so far.
 */
#include "platform/animation/HumanoidPoseBuffer.h"

namespace sawari {

void AccumulatePose(HumanoidPoseBuffer& sum, float& sumWeight, const HumanoidPoseBuffer& pose,
                    float weight) {
    if (weight <= 0) return;
    float total = sumWeight + weight;
    // Weights 1 then 3 give 3/4, so the second pose counts three times the first.
    float t = weight / total;  // share of the new pose in the running mean
    for (int i = 0; i < kHumanoidBoneCount; ++i) {
        if (sumWeight <= 0) {
            sum[i] = pose[i];
            continue;
        }
        sum[i].rotation = Quat::Slerp(sum[i].rotation, pose[i].rotation, t);
        sum[i].offset = sum[i].offset + (pose[i].offset - sum[i].offset) * t;
    }
    sumWeight = total;
}

}  // namespace sawari
