/*
 * Merges the three device bindings into one button or axis by reading the shared input state on
 * each query, storing nothing between frames; an empty name leaves its device out.
 */
#include "platform/packages/character/GenericInput.h"

#include <cmath>

#include "platform/input/Input.h"

namespace sawari {

namespace {
// Compares size but keeps the sign: 0.4 and -0.9 give -0.9. On a tie such as 0.5 and -0.5 the
// first stays, so the keyboard beats the joystick.
float Larger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}
}  // namespace

bool GenericInput::HeldNow() const {
    const InputState& s = Input::state();
    return (!keyboard.empty() && (s.Key(keyboard) || s.Button(keyboard))) ||
           (!joystick.empty() && s.Button(joystick)) || (!mobile.empty() && s.OnScreen(mobile));
}

bool GenericInput::HeldBefore() const {
    const InputState& s = Input::state();
    return (!keyboard.empty() && (s.Key(keyboard, true) || s.Button(keyboard, true))) ||
           (!joystick.empty() && s.Button(joystick, true)) ||
           (!mobile.empty() && s.OnScreen(mobile, true));
}

bool GenericInput::GetButton() const {
    return useInput && HeldNow();
}
bool GenericInput::GetButtonDown() const {
    // Devices are merged before the comparison, so pressing a second one during a hold is no new
    // press.
    return useInput && HeldNow() && !HeldBefore();
}
bool GenericInput::GetButtonUp() const {
    return useInput && !HeldNow() && HeldBefore();
}

float GenericInput::GetAxis() const {
    if (!useInput) return 0.0f;
    float v = 0.0f;
    if (!keyboard.empty()) v = Larger(v, Input::GetAxis(keyboard));
    if (!joystick.empty()) v = Larger(v, Input::GetAxis(joystick));
    if (!mobile.empty()) v = Larger(v, Input::GetAxis(mobile));
    return v;
}

float GenericInput::GetAxisRaw() const {
    return GetAxis();
}

}  // namespace sawari
