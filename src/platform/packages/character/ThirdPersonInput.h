#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonControl.h"

namespace sawari {

// Reads the player's input and drives the character on the same object, and the follow camera.
class ThirdPersonInput : public Behaviour {
public:
    // Tunables: bindings per device (keyboard, joystick, on-screen).
    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "L3"};
    GenericInput crouchInput{"C", "Y", "Y"};
    GenericInput jumpInput{"Space", "X", "X"};
    GenericInput strafeInput{"Mouse1", "LB", ""};
    GenericInput walkInput{"LeftAlt", "", ""};
    GenericInput rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", ""};
    GenericInput rotateCameraYInput{"Mouse Y", "RightAnalogVertical", ""};
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    float stickCameraSpeed = 1.2f;  // the right stick turns as far per second as this much mouse

    // Hooks.
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Operations.
    // Locks (true) or frees every input: movement, actions and camera.
    virtual void SetLockAllInput(bool value);
    // The basic actions (sprint, crouch, jump, strafe); movement stays.
    virtual void SetLockBasicInput(bool value);
    virtual void SetLockCameraInput(bool value) { lockCameraInput = value; }
    ThirdPersonControl* controller() const;
    HealthController* character() const { return character_.get(); }

    // State.
    bool lockInput = false;       // everything
    bool lockMoveInput = false;   // movement and basic actions
    bool lockBasicInput = false;  // basic actions only
    bool lockCameraInput = false;
    Ref<ThirdPersonCamera> tpCamera;  // the follow camera; found at start when unset

protected:
    // The whole input step of one update; combat layers add theirs after the base's.
    virtual void InputHandle();
    // Movement and the basic actions, each under its locks.
    void LocomotionInput();
    virtual void MoveInput();
    virtual void SprintInput();
    virtual void CrouchInput();
    virtual void JumpInput();
    virtual void StrafeInput();
    virtual void CameraInput();

private:
    Ref<HealthController> character_;        // the controller, found by its health root
    ThirdPersonControl* control_ = nullptr;  // character_ seen as its control, while it lives
};

}  // namespace sawari
