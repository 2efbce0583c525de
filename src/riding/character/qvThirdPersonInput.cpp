/*
 * Views the input's character as the riding controller, and uses that to ignore lock changes
 * during a motorcycle ride and to decide whether a roll may start.
 */
#include "riding/character/qvThirdPersonInput.h"

#include "platform/core/ComponentRegistry.h"
#include "riding/character/qvThirdPersonController.h"

namespace sawari {

qvThirdPersonController* qvThirdPersonInput::cc() const {
    // Null when there is no character or it is of another type, so callers must check.
    return dynamic_cast<qvThirdPersonController*>(character());
}

void qvThirdPersonInput::SetLockBasicInput(bool value) {
    if (qvThirdPersonController* c = cc(); c && c->IsRiderOnAction()) return;
    ThirdPersonInput::SetLockBasicInput(value);
}

bool qvThirdPersonInput::RollConditions() const {
    qvThirdPersonController* c = cc();
    if (!c) return false;
    if (c->isRolling) return false;  // one roll at a time
    if (!c->isGrounded) return false;
    // The length is squared: input shorter than about 0.00001 gives no direction to roll in.
    if (Vec3::SqrMagnitude(c->input) < 1e-10f) return false;
    return !c->customAction && c->currentStamina > c->rollStamina && !c->isJumping && !c->isSliding;
}

void qvThirdPersonInput::RegisterFields(ComponentRegistry& r) {
    r.Register<qvThirdPersonInput>("qvThirdPersonInput")
        .Reference("tpCamera", &qvThirdPersonInput::tpCamera, "ThirdPersonCamera");
}

}  // namespace sawari
