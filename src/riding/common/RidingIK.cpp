/*
 * Sets a limb goal's IK weights and pose; releasing a limb is the same call with no target.
 */
#include "riding/common/RidingIK.h"

#include "platform/core/Transform.h"

namespace sawari {

void RidingIK::Reach(Animator& animator, AvatarIKGoal goal, const Transform* target) {
    float w = target ? 1.0f : 0.0f;
    // The weights are written before the early return, so a missing target also ends an earlier
    // reach.
    animator.SetIKPositionWeight(goal, w);
    animator.SetIKRotationWeight(goal, w);
    if (!target) return;
    animator.SetIKPosition(goal, target->position());
    animator.SetIKRotation(goal, target->rotation());
}

void RidingIK::ReleaseAll(Animator& animator) {
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand,
                              AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
        Reach(animator, goal, nullptr);
    }
}

}  // namespace sawari
