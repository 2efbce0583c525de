#include "riding/character/qvThirdPersonController.h"

#include "platform/core/ComponentRegistry.h"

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

void qvThirdPersonController::RegisterFields(ComponentRegistry& r) {
    // The on-foot character's controller; the stand-in walker moves the player, so the world
    // gives it no speed of its own and uses it for what the showroom asks (stop, lock).
    r.Register<qvThirdPersonController>("qvThirdPersonController")
        .Field("walkSpeed", &qvThirdPersonController::walkSpeed, "m/s")
        .Range(0, 100)
        .Field("runningSpeed", &qvThirdPersonController::runningSpeed, "m/s")
        .Range(0, 100)
        .Field("sprintSpeed", &qvThirdPersonController::sprintSpeed, "m/s")
        .Range(0, 100);
}

}  // namespace sawari
