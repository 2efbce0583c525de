/*
 * Window events pile up in key, mouse and wheel fields through HandleEvent, and Poll turns them
 * into the named keys, buttons and axes of an InputState. Controller state is not taken from
 * events: SDL is asked for it during the poll, and device events only force the list of open
 * controllers to be rebuilt. A name from game code first goes through the bindings, and the
 * physical name they give is then looked up in the tables here. A poll uses up motion, wheel and
 * taps, so events have to be fed before it.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/core/Log.h"

namespace sawari {

namespace {
// SDL scancodes stand for a position on the keyboard, not the letter printed there, so "W" stays
// in the same place on every layout.
struct KeyName {
    SDL_Scancode code;
    const char* name;
};

// Names as game code asks for them.
constexpr KeyName kKeys[] = {
    {SDL_SCANCODE_A, "A"},
    {SDL_SCANCODE_B, "B"},
    {SDL_SCANCODE_C, "C"},
    {SDL_SCANCODE_D, "D"},
    {SDL_SCANCODE_E, "E"},
    {SDL_SCANCODE_F, "F"},
    {SDL_SCANCODE_G, "G"},
    {SDL_SCANCODE_H, "H"},
    {SDL_SCANCODE_I, "I"},
    {SDL_SCANCODE_J, "J"},
    {SDL_SCANCODE_K, "K"},
    {SDL_SCANCODE_L, "L"},
    {SDL_SCANCODE_M, "M"},
    {SDL_SCANCODE_N, "N"},
    {SDL_SCANCODE_O, "O"},
    {SDL_SCANCODE_P, "P"},
    {SDL_SCANCODE_Q, "Q"},
    {SDL_SCANCODE_R, "R"},
    {SDL_SCANCODE_S, "S"},
    {SDL_SCANCODE_T, "T"},
    {SDL_SCANCODE_U, "U"},
    {SDL_SCANCODE_V, "V"},
    {SDL_SCANCODE_W, "W"},
    {SDL_SCANCODE_X, "X"},
    {SDL_SCANCODE_Y, "Y"},
    {SDL_SCANCODE_Z, "Z"},
    {SDL_SCANCODE_0, "Alpha0"},
    {SDL_SCANCODE_1, "Alpha1"},
    {SDL_SCANCODE_2, "Alpha2"},
    {SDL_SCANCODE_3, "Alpha3"},
    {SDL_SCANCODE_4, "Alpha4"},
    {SDL_SCANCODE_5, "Alpha5"},
    {SDL_SCANCODE_6, "Alpha6"},
    {SDL_SCANCODE_7, "Alpha7"},
    {SDL_SCANCODE_8, "Alpha8"},
    {SDL_SCANCODE_9, "Alpha9"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_RETURN, "Return"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},
    {SDL_SCANCODE_RSHIFT, "RightShift"},
    {SDL_SCANCODE_LCTRL, "LeftControl"},
    {SDL_SCANCODE_RCTRL, "RightControl"},
    {SDL_SCANCODE_LALT, "LeftAlt"},
    {SDL_SCANCODE_RALT, "RightAlt"},
    {SDL_SCANCODE_UP, "UpArrow"},
    {SDL_SCANCODE_DOWN, "DownArrow"},
    {SDL_SCANCODE_LEFT, "LeftArrow"},
    {SDL_SCANCODE_RIGHT, "RightArrow"},
    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
};

struct PadButton {
    SDL_GameControllerButton button;
    const char* name;
};

// A button's index here is also its slot in padBefore_, which has room for 32. When two buttons go
// down in the same poll, the later entry is the one left in pressedPad_.
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LeftStickClick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RightStickClick"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "DPadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "DPadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DPadRight"},
};

float Clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}
// The larger deflection wins, so keyboard and stick do not cancel or add up.
float Stronger(float a, float b) {
    // On equal deflection the first argument wins: Stronger(-1, 1) is -1.
    return std::fabs(a) >= std::fabs(b) ? a : b;
}
}  // namespace

SdlInput::SdlInput() {
    // SDL counts subsystem starts, so this one is paired with the quit in the destructor. When it
    // fails, keys and mouse still work, because they arrive through HandleEvent.
    sdl_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
    if (!sdl_) Debug::LogWarning("Input: no joystick support: ", SDL_GetError());
    OpenControllers();
    Input::SetTouchScreen(sdl_ && SDL_GetNumTouchDevices() > 0);
}

SdlInput::~SdlInput() {
    // Handles have to be closed while the controller subsystem is still running, so this comes
    // before the quit.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Runs at each poll but rebuilds the list only when the joystick count differs from the last one
// seen. The count alone cannot show one pad swapped for another, so device events reset
// knownJoysticks_ to -1.
void SdlInput::OpenControllers() {
    if (!sdl_) return;
    int count = SDL_NumJoysticks();
    if (count == knownJoysticks_) return;
    knownJoysticks_ = count;
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    for (int i = 0; i < count; ++i) {
        // Joysticks without a controller mapping are passed over but still counted in
        // knownJoysticks_, so controllerCount() can be the lower number.
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
    }
}

void SdlInput::SetWindowSize(int width, int height, int pixelWidth, int pixelHeight) {
    windowHeight_ = height;
    // A window 1280 units wide drawn on 2560 pixels gives 2. A width or height of zero falls back
    // to 1 instead of dividing by zero.
    pixelsPerUnitX_ = width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1;
    pixelsPerUnitY_ = height > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height) : 1;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Codes from 512 up have no slot and are dropped.
            if (e.key.keysym.scancode < static_cast<int>(keys_.size())) {
                keys_[e.key.keysym.scancode] = e.type == SDL_KEYDOWN;
                if (e.type == SDL_KEYDOWN) {
                    // The key-up leaves this flag alone, so a press and release between two polls
                    // is still seen by the next one.
                    keyTaps_[e.key.keysym.scancode] = true;
                    for (const KeyName& k : kKeys) {
                        if (k.code == e.key.keysym.scancode) pressedKey_ = k.name;
                    }
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // Added up, since several motion events can arrive between polls; PollHeld sets the
            // sums back to zero.
            mouseDx_ += static_cast<float>(e.motion.xrel);
            mouseDy_ -= static_cast<float>(e.motion.yrel);  // up is positive
            mouseX_ = static_cast<float>(e.motion.x);
            mouseY_ = static_cast<float>(e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL numbers mouse buttons from 1 (left 1, middle 2, right 3), so slot 0 stays unused
            // and buttons from 8 up are dropped.
            if (e.button.button < mouseButtons_.size()) {
                mouseButtons_[e.button.button] = e.type == SDL_MOUSEBUTTONDOWN;
                if (e.type == SDL_MOUSEBUTTONDOWN) mouseTaps_[e.button.button] = true;
            }
            mouseX_ = static_cast<float>(e.button.x);
            mouseY_ = static_cast<float>(e.button.y);
            break;
        case SDL_MOUSEWHEEL:
            wheel_ += static_cast<float>(e.wheel.y);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            // No real count equals -1, so the next OpenControllers closes and reopens everything.
            knownJoysticks_ = -1;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A release that happens while another window has the focus may not be reported
                // here, and the key would stay held. Taps are kept, so a press just before the
                // loss still reads once.
                keys_.fill(false);
                mouseButtons_.fill(false);
            }
            break;
        default:
            break;
    }
}

// The dead zone cuts and does not rescale: at 0.15 a reading of 0.14 becomes 0 while 0.16 stays
// 0.16. It works on one axis at a time, so a stick pushed straight up loses its slight sideways
// drift.
float SdlInput::StickAxis(int axis) const {
    float strongest = 0;
    for (SDL_GameController* c : controllers_) {
        // SDL's range is -32768 to 32767, so full negative travel comes out just past -1 and needs
        // the clamp.
        float v =
            SDL_GameControllerGetAxis(c, static_cast<SDL_GameControllerAxis>(axis)) / 32767.0f;
        strongest = Stronger(strongest, Clamp1(v));
    }
    if (std::fabs(strongest) < stickDeadZone) return 0;
    return strongest;
}

SdlInput::Stick SdlInput::PhysicalStick(std::string_view name) const {
    // SDL reads down as positive.
    if (name == "RightStick") {
        return {StickAxis(SDL_CONTROLLER_AXIS_RIGHTX), -StickAxis(SDL_CONTROLLER_AXIS_RIGHTY)};
    }
    // Any name other than "RightStick" ends up here.
    return {StickAxis(SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(SDL_CONTROLLER_AXIS_LEFTY)};
}

float SdlInput::PhysicalTrigger(std::string_view name) const {
    const int axis =
        name == "RightTrigger" ? SDL_CONTROLLER_AXIS_TRIGGERRIGHT : SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // Triggers pass through the stick dead zone too, so a light press below it reads 0. Full
    // travel reads 1.
    return std::max(0.0f, StickAxis(axis));
}

// All open controllers act as one: a button counts as down when any of them holds it.
bool SdlInput::ControllerButton(int button) const {
    for (SDL_GameController* c : controllers_) {
        if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(button))) {
            return true;
        }
    }
    return false;
}

// Expects the name after the bindings were applied; KeyHeld does that step. A name found neither
// in the table nor among the three mouse buttons reads as not held.
bool SdlInput::PhysicalKey(std::string_view name) const {
    for (const KeyName& k : kKeys) {
        if (name == k.name) return keys_[k.code];
    }
    if (name == "Mouse0") return mouseButtons_[SDL_BUTTON_LEFT];
    if (name == "Mouse1") return mouseButtons_[SDL_BUTTON_RIGHT];
    if (name == "Mouse2") return mouseButtons_[SDL_BUTTON_MIDDLE];
    return false;
}

bool SdlInput::PhysicalPad(std::string_view name) const {
    for (const PadButton& b : kPadButtons) {
        if (name == b.name) return ControllerButton(b.button);
    }
    return false;
}

std::string SdlInput::TakePressedKey() {
    // The exchange leaves the field empty, so a press is handed out once.
    return std::exchange(pressedKey_, {});
}

std::string SdlInput::TakePressedPadButton() {
    return std::exchange(pressedPad_, {});
}

void SdlInput::CapturePointer(bool captured) {
    // Stays set after the first call; from then on the look axes depend on pointerCaptured_. Both
    // flags follow the request, even when SDL does not switch the mouse mode.
    pointerManaged_ = true;
    pointerCaptured_ = captured;
    // Needs a window with focus; without one SDL refuses and the cursor simply stays.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlInput::Poll(InputState& state) {
    // Refreshes pad state first, and the controller list is brought up to date before PollHeld
    // reads from it.
    if (sdl_) SDL_GameControllerUpdate();
    OpenControllers();
    // This poll sees taps as held; the real state comes back next poll.
    std::array<bool, 512> keys = keys_;
    std::array<bool, 8> buttons = mouseButtons_;
    // PhysicalKey reads the member arrays, so taps are merged into those for the length of
    // PollHeld. With W pressed and released since the last poll, keys_ holds false and keyTaps_
    // true, and W reads as held this once.
    for (size_t i = 0; i < keys.size(); ++i) keys_[i] = keys_[i] || keyTaps_[i];
    for (size_t i = 0; i < buttons.size(); ++i)
        mouseButtons_[i] = mouseButtons_[i] || mouseTaps_[i];
    keyTaps_.fill(false);
    mouseTaps_.fill(false);
    PollHeld(state);
    // Without this a tapped key would stay down, since its key-up has already been handled.
    keys_ = keys;
    mouseButtons_ = buttons;
}

void SdlInput::PollHeld(InputState& state) {
    // The name reported is the one game code knows; the key read is the one the bindings assign to
    // it.
    for (const KeyName& k : kKeys) state.SetKey(k.name, KeyHeld(k.name));
    state.SetKey("Mouse0", KeyHeld("Mouse0"));
    state.SetKey("Mouse1", KeyHeld("Mouse1"));
    state.SetKey("Mouse2", KeyHeld("Mouse2"));
    for (size_t i = 0; i < std::size(kPadButtons); ++i) {
        const PadButton& b = kPadButtons[i];
        state.SetButton(b.name, PadHeld(b.name));
        // Reads the physical button, not the bound one, because a menu asking for a new assignment
        // needs to know what was really pressed. Only the change from up to down is recorded.
        bool now = ControllerButton(b.button);
        if (now && !padBefore_[i]) pressedPad_ = b.name;
        padBefore_[i] = now;
    }

    auto key = [&](const char* name) { return KeyHeld(name) ? 1.0f : 0.0f; };
    const auto [lx, ly] = PhysicalStick(bindings.Pad("LeftStick"));
    const auto [rx, ry] = PhysicalStick(bindings.Pad("RightStick"));
    float lt = PhysicalTrigger(bindings.Pad("LeftTrigger"));
    float rt = PhysicalTrigger(bindings.Pad("RightTrigger"));
    state.SetAxis("LeftAnalogHorizontal", lx);
    state.SetAxis("LeftAnalogVertical", ly);
    state.SetAxis("RightAnalogHorizontal", rx);
    // The inversion touches this axis alone; the tilt below uses ry as it was read.
    state.SetAxis("RightAnalogVertical", bindings.invertPadLook ? -ry : ry);
    state.SetAxis("LeftTrigger", lt);
    state.SetAxis("RightTrigger", rt);
    float dpadX = (PadHeld("DPadRight") ? 1.0f : 0.0f) - (PadHeld("DPadLeft") ? 1.0f : 0.0f);
    float dpadY = (PadHeld("DPadUp") ? 1.0f : 0.0f) - (PadHeld("DPadDown") ? 1.0f : 0.0f);
    state.SetAxis("DPadHorizontal", dpadX);
    state.SetAxis("DPadVertical", dpadY);

    // D and RightArrow together sum to 2 and are clamped to 1; D and A together cancel to 0.
    float kx = Clamp1(key("D") + key("RightArrow") - key("A") - key("LeftArrow"));
    float ky = Clamp1(key("W") + key("UpArrow") - key("S") - key("DownArrow"));
    // With A held and the stick at 0.4 the result is -1, not -0.6. Keys come first, so they win a
    // tie.
    state.SetAxis("Horizontal", Stronger(kx, Stronger(lx, dpadX)));
    state.SetAxis("Vertical", Stronger(ky, Stronger(ly, dpadY)));

    // A cursor on its way to a button does not turn the view.
    const float look = pointerManaged_ && !pointerCaptured_ ? 0.0f : mouseSensitivity;
    // Already the motion since the last poll, so it needs no frame time: 20 pixels at the default
    // 0.1 read 2.
    state.SetAxis("Mouse X", mouseDx_ * look);
    state.SetAxis("Mouse Y", mouseDy_ * look * (invertMouseY ? -1.0f : 1.0f));
    state.SetAxis("Mouse ScrollWheel", wheel_ * wheelPerNotch);
    // Cleared even when look is 0, so motion made with a free cursor does not swing the view once
    // the pointer is captured.
    mouseDx_ = mouseDy_ = wheel_ = 0;
    // SDL measures y from the top. In a window 720 units high at 2 pixels per unit, a mouse y of
    // 700 becomes (720 - 700) * 2 = 40 pixels from the bottom.
    state.mousePosition = {mouseX_ * pixelsPerUnitX_,
                           (static_cast<float>(windowHeight_) - mouseY_) * pixelsPerUnitY_};

    // Common virtual buttons, from keys and the pad.
    state.SetButton("Submit", KeyHeld("Return") || PadHeld("A"));
    state.SetButton("Cancel", KeyHeld("Escape") || PadHeld("B"));
    state.SetButton("Jump", KeyHeld("Space") || PadHeld("A"));
    state.SetButton("Fire1", KeyHeld("LeftControl") || KeyHeld("Mouse0"));

    // Tilt: I/K pitch the device forward and back, J/L roll it; the right stick does the same.
    // Flat and still reads (0, -1, 0) g; forward tilt lowers y, right roll raises x.
    float tx = Stronger(Clamp1(key("L") - key("J")), rx);
    float ty = Stronger(Clamp1(key("I") - key("K")), ry);
    state.acceleration = {tx * tiltRange, -1.0f - ty * tiltRange, 0.0f};
}

}  // namespace sawari
