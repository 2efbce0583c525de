/*
 * Carries the player's settings between the preference store, this struct and the running systems.
 * Load reads and clamps, Save writes back, Apply pushes the values into audio, input and
 * rendering, and Sync pulls back what was changed directly on the renderer or window. The Next
 * methods step a field through a fixed list and touch nothing else, so the caller has to save and
 * apply. A new setting needs a line in both Load and Save, under the same key and with the same
 * type.
 */
#include "game/world/GameSettings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/GameWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/PlayerPrefs.h"

namespace sawari {

namespace {
constexpr float kMouseAxisPerPixel = 0.1f;  // the window's default at sensitivity 1
}

// Numbers are clamped on the way in, so an out-of-range stored value cannot reach the systems: a
// volume of 3 becomes 1, a window width of 100 becomes 640. Flags are stored as integers, and
// anything but 0 means on.
GameSettings GameSettings::Load() {
    GameSettings s;
    s.masterVolume = std::clamp(PlayerPrefs::GetFloat(kMasterVolume, 1), 0.0f, 1.0f);
    s.effectsVolume = std::clamp(PlayerPrefs::GetFloat(kEffectsVolume, 1), 0.0f, 1.0f);
    s.engineVolume = std::clamp(PlayerPrefs::GetFloat(kEngineVolume, 1), 0.0f, 1.0f);
    s.ambienceVolume = std::clamp(PlayerPrefs::GetFloat(kAmbienceVolume, 1), 0.0f, 1.0f);
    s.mouseSensitivity =
        std::clamp(PlayerPrefs::GetFloat(kMouseSensitivity, 1), kMinSensitivity, kMaxSensitivity);
    s.invertY = PlayerPrefs::GetInt(kInvertY, 0) != 0;
    s.fullScreen = PlayerPrefs::GetInt(kFullScreen, 0) != 0;
    s.showFrameTime = PlayerPrefs::GetInt(kShowFrameTime, 0) != 0;
    s.uncappedFrames = PlayerPrefs::GetInt(kUncappedFrames, 0) != 0;
    s.windowWidth = std::clamp(PlayerPrefs::GetInt(kWindowWidth, 1280), 640, 7680);
    s.windowHeight = std::clamp(PlayerPrefs::GetInt(kWindowHeight, 720), 360, 4320);
    s.touchControls = PlayerPrefs::GetInt(kTouchControls, 0) != 0;
    s.developerFadeKeys = PlayerPrefs::GetInt(kDeveloperFadeKeys, 0) != 0;
    s.vsync = PlayerPrefs::GetInt(kVsync, 1) != 0;
    s.frameCap = std::clamp(PlayerPrefs::GetInt(kFrameCap, 60), 0, 240);
    s.renderScale = std::clamp(PlayerPrefs::GetFloat(kRenderScale, 1), 0.5f, 1.0f);
    // Key and pad bindings are each kept as one string, which KeyBindings::Write produces in Save
    // and Read parses here.
    s.bindings.SetKeys(KeyBindings::Read(PlayerPrefs::GetString(kKeys)));
    s.bindings.SetPad(KeyBindings::Read(PlayerPrefs::GetString(kPadButtons)));
    s.bindings.invertPadLook = PlayerPrefs::GetInt(kPadInvertLook, 0) != 0;
    return s;
}

// Writes the fields as they are; limits are applied by the next Load.
void GameSettings::Save() const {
    PlayerPrefs::SetFloat(kMasterVolume, masterVolume);
    PlayerPrefs::SetFloat(kEffectsVolume, effectsVolume);
    PlayerPrefs::SetFloat(kEngineVolume, engineVolume);
    PlayerPrefs::SetFloat(kAmbienceVolume, ambienceVolume);
    PlayerPrefs::SetFloat(kMouseSensitivity, mouseSensitivity);
    PlayerPrefs::SetInt(kInvertY, invertY ? 1 : 0);
    PlayerPrefs::SetInt(kFullScreen, fullScreen ? 1 : 0);
    PlayerPrefs::SetInt(kShowFrameTime, showFrameTime ? 1 : 0);
    PlayerPrefs::SetInt(kUncappedFrames, uncappedFrames ? 1 : 0);
    PlayerPrefs::SetInt(kWindowWidth, windowWidth);
    PlayerPrefs::SetInt(kWindowHeight, windowHeight);
    PlayerPrefs::SetInt(kTouchControls, touchControls ? 1 : 0);
    PlayerPrefs::SetInt(kDeveloperFadeKeys, developerFadeKeys ? 1 : 0);
    PlayerPrefs::SetInt(kVsync, vsync ? 1 : 0);
    PlayerPrefs::SetInt(kFrameCap, frameCap);
    PlayerPrefs::SetFloat(kRenderScale, renderScale);
    PlayerPrefs::SetString(kKeys, KeyBindings::Write(bindings.keys()));
    PlayerPrefs::SetString(kPadButtons, KeyBindings::Write(bindings.pad()));
    PlayerPrefs::SetInt(kPadInvertLook, bindings.invertPadLook ? 1 : 0);
}

void GameSettings::NextWindowSize() {
    // 16:9, 16:10 and 4:3 sizes a desktop offers.
    static constexpr int kSizes[][2] = {{1280, 720},  {1440, 900}, {1600, 900},
                                        {1920, 1080}, {1024, 768}, {1680, 1050}};
    constexpr int n = static_cast<int>(std::size(kSizes));
    // Stays -1 for a size not in the list, so the step below lands on index 0. The last entry,
    // 1680 by 1050, wraps round to 1280 by 720.
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (kSizes[i][0] == windowWidth && kSizes[i][1] == windowHeight) at = i;
    }
    const int* next = kSizes[(at + 1) % n];
    windowWidth = next[0];
    windowHeight = next[1];
}

namespace {
// Returns the entry after now, wrapping at the end, or the first entry when now is not listed:
// among the frame caps 144 gives 0, 0 gives 30, and so does 45. The match is exact, also for
// floats.
template <class T, size_t N>
T NextOf(const T (&values)[N], T now) {
    for (size_t i = 0; i < N; ++i) {
        if (values[i] == now) return values[(i + 1) % N];
    }
    return values[0];
}
}  // namespace

void GameSettings::NextFrameCap() {
    static constexpr int kCaps[] = {30, 60, 120, 144, 0};
    frameCap = NextOf(kCaps, frameCap);
}

void GameSettings::NextRenderScale() {
    // These fractions are exact in binary, so the equality test in NextOf finds them again.
    static constexpr float kScales[] = {1.0f, 0.75f, 0.5f};
    renderScale = NextOf(kScales, renderScale);
}

std::string GameSettings::WindowSizeText() const {
    return std::to_string(windowWidth) + "×" + std::to_string(windowHeight);
}

bool GameSettings::OnScreenControlsWanted() const {
    return touchControls || Input::touchScreen();
}

// The reverse of Apply for the two values that can change outside the settings. It belongs after
// Apply: run earlier, it would replace loaded values with the renderer's current ones and store
// those. Saving just on a difference keeps repeated calls from writing each time.
void GameSettings::Sync(Scene& scene) {
    if (RenderSystem* render = scene.FindSystem<RenderSystem>()) {
        if (render->showFrameTime != showFrameTime) {
            showFrameTime = render->showFrameTime;
            Save();
        }
        // The cast gives null for no surface or for one that is not a window, and full screen is
        // then left alone.
        if (auto* window = dynamic_cast<GameWindow*>(render->surface())) {
            if (window->fullscreen() != fullScreen) {
                fullScreen = window->fullscreen();
                Save();
            }
        }
    }
}

void GameSettings::Apply(Scene& scene) const {
    AudioSystem& audio = scene.System<AudioSystem>();
    audio.masterVolume = masterVolume;
    audio.effectsVolume = effectsVolume;
    audio.engineVolume = engineVolume;
    audio.ambienceVolume = ambienceVolume;
    // Other input backends have no mouse settings or bindings to set here, so they are passed
    // over.
    if (auto* mouse =
            dynamic_cast<SdlInput*>(scene.System<InputSystem>().channel().backend.get())) {
        // Sensitivity scales the default: 2 gives 0.2 of axis per pixel.
        mouse->mouseSensitivity = kMouseAxisPerPixel * mouseSensitivity;
        mouse->invertMouseY = invertY;
        mouse->bindings = bindings;
    }
    // Looked up rather than required, so a scene without rendering still gets its audio and input
    // settings.
    if (RenderSystem* render = scene.FindSystem<RenderSystem>()) {
        render->showFrameTime = showFrameTime;
        render->renderScale = renderScale;
        if (auto* window = dynamic_cast<GameWindow*>(render->surface())) {
            window->SetFullscreen(fullScreen);
            // A run measuring its speed keeps its frames free.
            if (!uncappedFrames) {
                // With uncappedFrames set, vsync and the cap keep whatever values the window
                // already has.
                window->SetVsync(vsync);
                window->frameCap = frameCap;
            }
        }
    }
}

}  // namespace sawari
