#pragma once
#include "platform/animation/Animator.h"

namespace sawari {

class Transform;

// The limb poses the riders set in the animator's IK pass.
class RidingIK {
public:
    // The goal at the target with full weights; no target lets it go (weights 0).
    static void Reach(Animator& animator, AvatarIKGoal goal, const Transform* target);
    // Both hands and both feet back to the animation.
    static void ReleaseAll(Animator& animator);
};

}  // namespace sawari
