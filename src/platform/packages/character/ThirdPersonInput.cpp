#include "platform/packages/character/ThirdPersonInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sawari {

void ThirdPersonInput::Start() {
    if (!tpCamera) tpCamera = scene().FindObjectOfType<ThirdPersonCamera>();
    for (HealthController* h : gameObject().GetComponents<HealthController>()) {
        if (dynamic_cast<ThirdPersonControl*>(h)) {
            character_ = h;
            break;
        }
    }
}

ThirdPersonControl* ThirdPersonInput::controller() const {
    HealthController* h = character_.get();
    return h ? dynamic_cast<ThirdPersonControl*>(h) : nullptr;
}

void ThirdPersonInput::SetLockAllInput(bool value) {
    lockInput = value;
    SetLockBasicInput(value);
    SetLockCameraInput(value);
    if (value) {
        if (ThirdPersonControl* cc = controller()) cc->SetMoveInput(Vector3(0));
    }
}

void ThirdPersonInput::SetLockBasicInput(bool value) {
    lockMoveInput = value;
    if (value) {
        if (ThirdPersonControl* cc = controller()) cc->SetMoveInput(Vector3(0));
    }
}

void ThirdPersonInput::Update() {
    if (lockInput || lockMoveInput || !controller()) return;
    MoveInput();
    SprintInput();
    CrouchInput();
    JumpInput();
}

void ThirdPersonInput::MoveInput() {
    controller()->SetMoveInput(Vector3(horizontalInput.GetAxis(), 0, verticalInput.GetAxis()));
}

void ThirdPersonInput::SprintInput() {
    controller()->Sprint(sprintInput.GetButton());
}

void ThirdPersonInput::CrouchInput() {
    if (crouchInput.GetButtonDown()) controller()->Crouch();
}

void ThirdPersonInput::JumpInput() {
    if (jumpInput.GetButtonDown()) controller()->Jump();
}

}  // namespace sawari
