#pragma once
// The window's devices as named input: keyboard keys, mouse axes and buttons, game controllers
// through SDL's controller mapping, and device tilt from keys or the right stick.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"

union SDL_Event;
struct _SDL_GameController;

namespace sawari {

class SdlInput final : public InputBackend {
public:
    // Mouse axes per pixel of motion; a wheel notch reads 0.1.
    float mouseSensitivity = 0.1f;
    bool invertMouseY = false;  // "Mouse Y" reads upward motion as negative
    float wheelPerNotch = 0.1f;
    // Sticks read zero inside this fraction of their travel.
    float stickDeadZone = 0.15f;
    // Tilt in g at full key or stick deflection.
    float tiltRange = 0.6f;
    // The player's key and pad assignments: every name (keys, the movement and tilt keys, the
    // pad's buttons) reads through them.
    KeyBindings bindings;

    // Opens the joystick and controller subsystems (no window needed).
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Feed every window event here before the frame runs.
    void HandleEvent(const SDL_Event& event);
    void Poll(InputState& state) override;
    // Relative mouse mode while captured; let go, mouse motion moves only the cursor and the
    // look axes ("Mouse X", "Mouse Y") read zero. Until first asked, the mouse always looks.
    void CapturePointer(bool captured) override;
    // The keys and buttons read through the bindings of this mode from the next poll on.
    void SetBindingMode(std::string_view mode) override { mode_ = mode; }
    const std::string& bindingMode() const { return mode_; }

    // Window size in SDL's window units and in drawable pixels, so the pointer can be reported
    // in pixels from the bottom-left corner (they differ on high-density displays).
    void SetWindowSize(int width, int height, int pixelWidth, int pixelHeight);
    // The name of the last physical key (pad button) pressed since the last call, or empty;
    // a menu that waits for the player's choice of key reads it.
    std::string TakePressedKey();
    std::string TakePressedPadButton();
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    void OpenControllers();
    void PollHeld(InputState& state);
    float StickAxis(int axis) const;
    bool ControllerButton(int button) const;
    bool PhysicalKey(std::string_view name) const;
    bool PhysicalPad(std::string_view name) const;
    bool KeyHeld(std::string_view name) const { return PhysicalKey(bindings.Key(name, mode_)); }
    bool PadHeld(std::string_view name) const { return PhysicalPad(bindings.Pad(name, mode_)); }
    struct Stick {
        float x = 0, y = 0;
    };
    Stick PhysicalStick(std::string_view name) const;
    float PhysicalTrigger(std::string_view name) const;

    // Held now, and pressed since the last poll: a tap shorter than a frame still reads as
    // held for one frame.
    std::array<bool, 512> keys_{}, keyTaps_{};
    std::array<bool, 8> mouseButtons_{}, mouseTaps_{};
    float mouseDx_ = 0, mouseDy_ = 0, wheel_ = 0;
    float mouseX_ = 0, mouseY_ = 0;
    int windowHeight_ = 0;
    float pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
    std::vector<_SDL_GameController*> controllers_;
    std::string pressedKey_, pressedPad_;
    std::array<bool, 32> padBefore_{};
    int knownJoysticks_ = -1;
    bool sdl_ = false;
    bool pointerManaged_ = false, pointerCaptured_ = false;
    std::string mode_;
};

}  // namespace sawari
