#pragma once
// Keys by name ("E", "LeftShift", "Space", ...), named axes ("Horizontal", "Mouse X", ...),
// named buttons, on-screen buttons and device tilt. A back-end writes the held state each frame;
// "pressed" and "released" compare with the previous frame.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/StringHash.h"
#include "platform/math/Math.h"

namespace sawari {

enum class InputKind : std::uint8_t { Key, Button, OnScreen };

// The state a back-end fills in. Names never seen read as released / zero.
// While gated (a menu over the game), the reads below see nothing and every key held meanwhile
// stays unseen until it is let go, so the press that closes the menu never reaches the game.
// The Raw reads see the devices as they are, for the menu and the UI.
class InputState {
public:
    void SetKey(std::string_view name, bool held);
    void SetButton(std::string_view name, bool held);
    void SetOnScreenButton(std::string_view name, bool held);
    void SetAxis(std::string_view name, float value);
    Vector3 acceleration{0, -1, 0};  // g
    Vector2 mousePosition{0, 0};     // pixels from the window's bottom-left corner

    // UI buttons the player's input pressed this frame, by ButtonClicks::TargetOf; a replay
    // presses them again from here.
    void AddClick(std::string_view target) { clicks_.emplace_back(target); }
    const std::vector<std::string>& clicks() const { return clicks_; }
    // UI sliders the player's input moved this frame, by their path, and where to.
    struct Slide {
        std::string target;
        float value = 0;
    };
    void AddSlide(std::string_view target, float value);
    const std::vector<Slide>& slides() const { return slides_; }

    bool Key(std::string_view name, bool previous = false) const;
    bool Button(std::string_view name, bool previous = false) const;
    bool OnScreen(std::string_view name, bool previous = false) const;
    float Axis(std::string_view name) const;

    bool RawKey(std::string_view name, bool previous = false) const;
    bool RawButton(std::string_view name, bool previous = false) const;
    bool RawOnScreen(std::string_view name, bool previous = false) const;
    float RawAxis(std::string_view name) const;

    // Closing the gate hides what is held now at once; opening it leaves what is still held
    // hidden until released.
    void SetGated(bool gated);
    bool gated() const { return gated_; }

    // Anything held or pushed now: a key, a mouse or pad button, an on-screen button, a stick
    // or trigger out of its rest. Mouse motion and the wheel do not count.
    bool AnyHeld() const;

    // Current held state becomes the previous one.
    void Advance();
    void ReleaseAll();

    // What is held now, and every axis that does not read +0 (a -0 is kept: it can reach the
    // simulation). The order is the maps' own: a caller that needs one sorts.
    template <class F>
    void ForEachHeld(F&& f) const {
        for (const auto& [name, h] : keys_) {
            if (h.now) f(InputKind::Key, std::string_view(name));
        }
        for (const auto& [name, h] : buttons_) {
            if (h.now) f(InputKind::Button, std::string_view(name));
        }
        for (const auto& [name, h] : onScreen_) {
            if (h.now) f(InputKind::OnScreen, std::string_view(name));
        }
    }
    template <class F>
    void ForEachAxis(F&& f) const {
        for (const auto& [name, v] : axes_) {
            if (v != 0.0f || std::signbit(v)) f(std::string_view(name), v);
        }
    }

private:
    struct Held {
        bool now = false;
        bool before = false;
        bool hidden = false;  // held since the gate closed
        bool hiddenBefore = false;
    };
    using Map = std::unordered_map<std::string, Held, StringHash, std::equal_to<>>;
    void Set(Map& m, std::string_view name, bool held);
    static bool Get(const Map& m, std::string_view name, bool previous, bool raw);
    Map keys_, buttons_, onScreen_;
    bool gated_ = false;
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes_;
    std::vector<std::string> clicks_;
    std::vector<Slide> slides_;
};

// Supplies each frame's input: the window's devices, or a script.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Called once per frame after the previous state was kept; writes the held state.
    virtual void Poll(InputState& state) = 0;
    // True when Poll writes the frame's whole state as the game is to see it (a replay): the
    // systems that add their own input (on-screen controls) then leave the state alone.
    virtual bool suppliesWholeState() const { return false; }
    // The game holds the pointer (relative motion, no cursor: the mouse only looks) or lets it
    // go (a cursor for buttons; the mouse then does not look). Devices without one ignore it.
    virtual void CapturePointer(bool /*captured*/) {}
    // What the player does now ("Car", "Boat", ...), for bindings that hold in one mode only.
    virtual void SetBindingMode(std::string_view /*mode*/) {}
};

// Scripted input for tests and autoplay: what is set stays held until released; Tap holds for
// exactly one frame.
class ScriptedInput final : public InputBackend {
public:
    void Poll(InputState& state) override;
    void SetKey(std::string_view name, bool held);
    void SetButton(std::string_view name, bool held);
    void SetOnScreenButton(std::string_view name, bool held);
    void SetAxis(std::string_view name, float value);
    void TapKey(std::string_view name);
    void TapButton(std::string_view name);
    void TapOnScreenButton(std::string_view name);
    void SetAcceleration(const Vector3& g) { acceleration_ = g; }
    void SetMousePosition(const Vector2& p) { mousePosition_ = p; }
    void Clear();

private:
    struct Scripted {
        bool held = false;
        int taps = 0;  // frames left of a tap
    };
    using Map = std::unordered_map<std::string, Scripted, StringHash, std::equal_to<>>;
    static Scripted& Entry(Map& m, std::string_view name);
    Map keys_, buttons_, onScreen_;
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes_;
    Vector3 acceleration_{0, -1, 0};
    Vector2 mousePosition_{0, 0};
};

// What one scene reads this frame: its back-end (or a script) and the state polled from it.
struct InputChannel {
    std::shared_ptr<InputBackend> backend;
    std::shared_ptr<ScriptedInput> scripted = std::make_shared<ScriptedInput>();
    InputState state;
    // Game reads see nothing while set. Closing takes effect at once; opening waits for the
    // next frame, so the rest of the frame that closed the menu does not see its key either.
    bool gateGame = false;
    // As last asked through Input::CapturePointer; `pointerManaged` once anything asked.
    bool pointerCaptured = false;
    bool pointerManaged = false;

    void GateGame(bool gated);
    void BeginFrame();
    void Reset();
};

// The current scene's input, read through the static calls below. Game code never sees it.
class Input {
public:
    // Installs the back-end of the current scene (nullptr: a scripted one).
    static void SetBackend(std::shared_ptr<InputBackend> backend);
    // The current scene's script, for tests and autoplay.
    static ScriptedInput& Script();
    static void Reset();

    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static bool GetOnScreenButton(std::string_view name);
    static bool GetOnScreenButtonDown(std::string_view name);
    static bool GetOnScreenButtonUp(std::string_view name);
    // Device tilt in g.
    static Vector3 acceleration();
    static Vector2 mousePosition();
    static InputState& state();

    // A menu over the game: game reads see nothing until it is opened again (see InputState).
    static void GateGame(bool gated);

    // Whether the machine has a touch screen; the device back-end tells when it opens.
    static bool touchScreen();
    static void SetTouchScreen(bool present);
    // Hands the pointer to the game or back to the cursor (see InputBackend::CapturePointer);
    // the back-end hears only of changes.
    static void CapturePointer(bool captured);
    static bool pointerCaptured();
    // Tells the back-end what the player does now (see InputBackend::SetBindingMode).
    static void SetBindingMode(std::string_view mode);
};

// What a menu and the UI read: the devices as they are, gate or not.
class MenuInput {
public:
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static Vector2 mousePosition();
};

}  // namespace sawari
