/*
 * Turns the pointer's offset from the area's centre into a knob position and a pair of axis
 * values. Press fixes the centre that later Drag calls measure from, both go through MoveTo, and
 * Report passes on the stored value until Release zeroes it.
 */
#include "platform/packages/onscreen/OnScreenJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/onscreen/OnScreenInput.h"

namespace sawari {

void OnScreenJoystick::Press(const Vector2& pointer) {
    ScreenRect r;
    OnScreenInput& input = scene().System<OnScreenInput>();
    Vector2 screen = input.screenSize();
    Rect(screen / input.pixelsPerUnit(), r);
    centre_ = r.centre();
    MoveTo(pointer);
}

void OnScreenJoystick::Drag(const Vector2& pointer) {
    MoveTo(pointer);
}

void OnScreenJoystick::MoveTo(const Vector2& pointer) {
    float range = std::max(movementRange, 1e-3f);
    Vector2 offset = (pointer - centre_) / range;
    float length = glm::length(offset);
    if (length > 1) offset /= length;  // the knob stays on the rim
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = offset * range;
    length = std::min(length, 1.0f);
    // The 0.99 cap keeps the divisor 1 - dz above zero.
    float dz = std::clamp(deadZone, 0.0f, 0.99f);
    if (length <= dz) {
        value_ = Vector2(0);
    } else {
        // With range 60 and dead zone 0.1, a pointer 33 units to the right gives length 0.55 and a
        // value of (0.55 - 0.1) / 0.9 = 0.5.
        value_ = offset / length * ((length - dz) / (1 - dz));
    }
}

void OnScreenJoystick::Release() {
    value_ = Vector2(0);
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = Vector2(0);
}

void OnScreenJoystick::Report(OnScreenInput& input) {
    input.ReportAxis(horizontalAxis, value_.x);
    input.ReportAxis(verticalAxis, value_.y);
}

}  // namespace sawari
