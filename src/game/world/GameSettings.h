#pragma once
// The player's settings, kept in the stored settings under "settings.*" keys and put into effect
// on a scene: the mixer's volumes, the mouse, the window, the frame-time readout.
#include <string>
#include <string_view>

#include "platform/input/KeyBindings.h"

namespace sawari {

class Scene;

struct GameSettings {
    static constexpr std::string_view kMasterVolume = "settings.masterVolume";
    static constexpr std::string_view kEffectsVolume = "settings.effectsVolume";
    static constexpr std::string_view kEngineVolume = "settings.engineVolume";
    static constexpr std::string_view kAmbienceVolume = "settings.ambienceVolume";
    static constexpr std::string_view kMouseSensitivity = "settings.mouseSensitivity";
    static constexpr std::string_view kInvertY = "settings.invertY";
    static constexpr std::string_view kFullScreen = "settings.fullScreen";
    static constexpr std::string_view kShowFrameTime = "settings.showFrameTime";
    static constexpr std::string_view kUncappedFrames = "settings.uncappedFrames";
    static constexpr std::string_view kWindowWidth = "settings.windowWidth";
    static constexpr std::string_view kWindowHeight = "settings.windowHeight";
    static constexpr std::string_view kTouchControls = "settings.touchControls";
    static constexpr std::string_view kDeveloperFadeKeys = "settings.developerFadeKeys";
    static constexpr std::string_view kVsync = "settings.vsync";
    static constexpr std::string_view kFrameCap = "settings.frameCap";
    static constexpr std::string_view kRenderScale = "settings.renderScale";
    static constexpr std::string_view kKeys = "settings.keys";
    static constexpr std::string_view kPadButtons = "settings.padButtons";
    static constexpr std::string_view kPadInvertLook = "settings.padInvertLook";
    static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 3.0f;

    float masterVolume = 1;      // 0..1
    float effectsVolume = 1;     // 0..1
    float engineVolume = 1;      // 0..1
    float ambienceVolume = 1;    // 0..1
    float mouseSensitivity = 1;  // times the default, kMinSensitivity..kMaxSensitivity
    bool invertY = false;
    bool fullScreen = false;
    bool showFrameTime = false;   // the frame-time readout (F3 switches it)
    bool uncappedFrames = false;  // the window runs as fast as it can, to measure; read at start
    int windowWidth = 1280, windowHeight = 720;  // px, the window when not full screen
    // The on-screen stick and pedals also without a touch screen.
    bool touchControls = false;
    // A developer's keys: B fades the whole screen out, A back in.
    bool developerFadeKeys = false;
    // The swap waits for the display; frames per second at most (0: no cap); the world's share
    // of the screen's pixels per side.
    bool vsync = true;
    int frameCap = 60;
    float renderScale = 1;
    // The next of the offered caps and scales.
    void NextFrameCap();
    void NextRenderScale();
    // The keys and pad buttons the player moved (see KeyBindings).
    KeyBindings bindings;

    // The next of the offered window sizes (taken at the next start), and the present one as
    // "1280×720".
    void NextWindowSize();
    std::string WindowSizeText() const;

    // Whether the on-screen driving controls show: on a touch screen, or when asked.
    bool OnScreenControlsWanted() const;

    // Values out of range in the store are brought back into it.
    static GameSettings Load();
    void Save() const;
    // Sets the scene's mixer, the window's mouse and full screen (when it has a window).
    void Apply(Scene& scene) const;
    // Takes up what changed outside the menu (F11 switches full screen, F3 the readout).
    void Sync(Scene& scene);
};

}  // namespace sawari
