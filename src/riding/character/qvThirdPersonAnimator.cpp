/*
 * Puts the movement parameters back to a grounded character with no input, so values left from
 * walking or sprinting do not carry on.
 */
#include "riding/character/qvThirdPersonAnimator.h"

namespace sawari {

void qvThirdPersonAnimator::ResetInputAnimatorParameters() {
    // Cleared before the animator check, so it is reset even without an animator.
    groundSpeed_ = 0;
    Animator* a = animator.get();
    if (!a) return;
    SetBoolIfPresent(*a, "IsSprinting", false);
    SetBoolIfPresent(*a, "IsSliding", false);
    SetBoolIfPresent(*a, "IsCrouching", false);
    SetBoolIfPresent(*a, "IsGrounded", true);
    SetFloatIfPresent(*a, "GroundDistance", 0);
    SetFloatIfPresent(*a, "InputHorizontal", 0);
    SetFloatIfPresent(*a, "InputVertical", 0);
    SetFloatIfPresent(*a, "InputMagnitude", 0);
}

}  // namespace sawari
