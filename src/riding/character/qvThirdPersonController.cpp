#include "riding/character/qvThirdPersonController.h"

namespace sawari {

void qvThirdPersonController::Crouch() {
    if (!isGrounded || customAction) return;
    AutoCrouch();
    if (isCrouching && ThirdPersonMotorLayer<qvCharacter>::CanExitCrouch()) {
        isCrouching = false;
    } else {
        isCrouching = true;
        isSprinting = false;
    }
}

}  // namespace sawari
