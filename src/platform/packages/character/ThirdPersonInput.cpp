/*
 * Passes device input to the character in Update and to the follow camera in LateUpdate, after the
 * frame's updates. Start looks up both receivers, and the lock flags decide how far each step
 * gets. The view's heading goes to the character ahead of the movement wish that is read in it.
 */
#include "platform/packages/character/ThirdPersonInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace sawari {

void ThirdPersonInput::Start() {
    if (!tpCamera) tpCamera = scene().FindObjectOfType<ThirdPersonCamera>();
    for (HealthController* h : gameObject().GetComponents<HealthController>()) {
        // Succeeds only if the component's real class also derives from ThirdPersonControl; the
        // first match is taken.
        if (auto* control = dynamic_cast<ThirdPersonControl*>(h)) {
            character_ = h;
            control_ = control;
            break;
        }
    }
    if (ThirdPersonCamera* cam = tpCamera.get(); cam && !cam->target) cam->target = &transform();
}

ThirdPersonControl* ThirdPersonInput::controller() const {
    // The cross cast is dear and asked several times a frame: taken once at start.
    return character_ ? control_ : nullptr;
}

void ThirdPersonInput::SetLockAllInput(bool value) {
    lockInput = value;
    lockMoveInput = value;
    lockBasicInput = value;
    SetLockCameraInput(value);
    if (value) {
        // While locked, LocomotionInput returns before MoveInput, so the last wish would otherwise
        // stay and keep the character walking.
        if (ThirdPersonControl* cc = controller()) cc->SetMoveInput(Vector3(0));
    }
}

void ThirdPersonInput::SetLockBasicInput(bool value) {
    lockBasicInput = value;
    if (value) {
        if (ThirdPersonControl* cc = controller()) cc->SetMoveInput(Vector3(0));
    }
}

void ThirdPersonInput::Update() {
    InputHandle();
}

void ThirdPersonInput::InputHandle() {
    LocomotionInput();
}

void ThirdPersonInput::LocomotionInput() {
    ThirdPersonControl* cc = controller();
    if (!cc) return;
    // Sent ahead of the lock checks, so the heading follows the camera even while input is locked.
    if (ThirdPersonCamera* cam = tpCamera.get()) cc->SetMoveReference(cam->yawRotation());
    if (lockInput || lockMoveInput) return;
    MoveInput();
    if (lockBasicInput || cc->MovementLocked()) return;
    SprintInput();
    // Crouch comes before jump: a press that crouches makes a jump in the same frame refused, and
    // one that stands up allows it.
    CrouchInput();
    JumpInput();
    StrafeInput();
}

void ThirdPersonInput::LateUpdate() {
    if (lockInput || lockCameraInput) return;
    CameraInput();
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

void ThirdPersonInput::StrafeInput() {
    controller()->Strafe(strafeInput.GetButton());
    controller()->Walk(walkInput.GetButton());
}

void ThirdPersonInput::CameraInput() {
    ThirdPersonCamera* cam = tpCamera.get();
    if (!cam) return;
    // The mouse reports a distance moved this frame, the stick a deflection held over time.
    float dt = Time::deltaTime();
    auto axis = [](const std::string& name) { return name.empty() ? 0.0f : Input::GetAxis(name); };
    // At 60 frames per second a full push gives 1.2 a frame, at 30 it gives 2.4: 72 a second
    // either way.
    float stick = stickCameraSpeed * dt * 60;
    float x = axis(rotateCameraXInput.keyboard) + axis(rotateCameraXInput.joystick) * stick;
    float y = axis(rotateCameraYInput.keyboard) + axis(rotateCameraYInput.joystick) * stick;
    cam->RotateCamera(x, y);
    cam->Zoom(cameraZoomInput.GetAxis());
}

}  // namespace sawari
