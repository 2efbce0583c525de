#pragma once
// The on-foot character's animator: locomotion, jump, fall, land and crouch, the mounting and
// dismounting states and the riding pose, with the parameters the character and its riders set.
#include "platform/animation/AnimatorController.h"

namespace sawari {

AnimatorController CharacterAnimatorController();

}  // namespace sawari
