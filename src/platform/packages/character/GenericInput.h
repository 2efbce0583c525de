#pragma once
// The character package's input binding: one control named per device. A keyboard name is a key
// ("E", "LeftShift") or a named axis ("Horizontal"); a joystick name is a named button or axis;
// a mobile name is an on-screen button or an axis that the on-screen sticks write.
#include <string>

namespace sawari {

class GenericInput {
public:
    GenericInput() = default;
    GenericInput(std::string keyboard_, std::string joystick_ = {}, std::string mobile_ = {})
        : keyboard(std::move(keyboard_)),
          joystick(std::move(joystick_)),
          mobile(std::move(mobile_)) {}

    std::string keyboard;
    std::string joystick;
    std::string mobile;
    bool useInput = true;  // false: every query reads as released / zero

    // Held on any of the devices.
    bool GetButton() const;
    // Went down this frame on one device while no other device held it already.
    bool GetButtonDown() const;
    // Let go this frame with no device still holding it.
    bool GetButtonUp() const;
    // The device with the largest deflection wins (-1..1 for sticks, any size for the mouse).
    float GetAxis() const;
    float GetAxisRaw() const;
    // An axis used as a button: held while it reads other than zero.
    bool GetAxisButton() const { return GetAxis() != 0.0f; }

private:
    bool HeldNow() const;
    bool HeldBefore() const;
};

}  // namespace sawari
