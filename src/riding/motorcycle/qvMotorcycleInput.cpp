/*
 * Clocks the motorcycle found on the same object: a physics step runs its motor and then its
 * animator, while a frame tells the listeners, samples the buttons if a rider is on and refreshes
 * the visuals. Time scale 0 stops both clocks.
 */
#include "riding/motorcycle/qvMotorcycleInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "riding/motorcycle/qvMotorcycle.h"

namespace sawari {

void qvMotorcycleInput::Awake() {
    vc = GetComponent<qvMotorcycle>();
}

void qvMotorcycleInput::Start() {
    if (vc) vc->Init();
}

void qvMotorcycleInput::FixedUpdate() {
    if (!vc || Time::timeScale() == 0) return;
    // One field holds the step length or the frame length, whichever ran last, and MoveInput
    // passes on whatever it finds there.
    deltaTime = Time::fixedDeltaTime();
    vc->UpdateMotor(deltaTime);
    vc->UpdateAnimator(deltaTime);
}

void qvMotorcycleInput::Update() {
    if (!vc || Time::timeScale() == 0) return;
    deltaTime = Time::deltaTime();
    onUpdate.Invoke(deltaTime);
    if (vc->rider) InputHandle();
    // Nothing to show when nothing is drawn.
    if (scene().rendering) vc->UpdateVisuals(deltaTime);
}

void qvMotorcycleInput::SetLockAllInput(bool value) {
    lockInput = value;
    lockMoveInput = value;
}

void qvMotorcycleInput::InputHandle() {
    if (lockInput) return;
    // Boost and hand brake are rewritten from the buttons, so a value set by BoostInput(true) or
    // ExternalHandBrakeInput lasts only until the next unlocked frame with a rider.
    BoostInput(false);
    HandbrakeInput();
    JumpInput();
}

void qvMotorcycleInput::MoveInput(const Vector3& value) {
    if (lockMoveInput || !vc) return;
    vc->input = value;
    vc->UpdateInput(value, deltaTime);
}

void qvMotorcycleInput::JumpInput() {
    if (vc && jumpInput.GetButtonDown()) vc->Jump();
}

void qvMotorcycleInput::BoostInput(bool isManual) {
    if (!vc) return;
    vc->boostInput = isManual || (boostInput.useInput && boostInput.GetButton());
}

void qvMotorcycleInput::HandbrakeInput() {
    if (!vc) return;
    vc->handBrakeInput = handBrakeInput.useInput && handBrakeInput.GetButton();
}

void qvMotorcycleInput::ExternalBrakeInput(float value) {
    if (vc) vc->brakeInput = value;
}

void qvMotorcycleInput::ExternalHandBrakeInput(bool value) {
    if (vc) vc->handBrakeInput = value;
}

}  // namespace sawari
