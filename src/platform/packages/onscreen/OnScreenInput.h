#pragma once
// The on-screen controls' share of the input: right after the back-end's poll, the mouse (a touch
// arrives as the mouse) drives the shown sticks and buttons, and their values are written into
// the scene's input under the names the scene gave them, so GetAxis / GetOnScreenButton read
// them in the same frame. A device that deflects the same axis harder still wins.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/math/Math.h"

namespace sawari {

class OnScreenControl;
class InputState;

class OnScreenInput final : public SceneSystem {
public:
    // Canvas size used when the scene draws nowhere (headless runs, tests), in pixels.
    Vector2 fallbackScreenSize{1280, 720};

    explicit OnScreenInput(Scene& scene);
    void BeginFrame() override;

    void Add(OnScreenControl& control);
    // This frame's contributions; the larger deflection / any hold wins.
    void ReportAxis(std::string_view name, float value);
    void ReportButton(std::string_view name, bool held);
    // The screen in pixels and the canvas (720 units high) it shows.
    Vector2 screenSize() const;
    float pixelsPerUnit() const { return screenSize().y / 720.0f; }

private:
    // What this system wrote under one name, so it can tell the back-end's own value apart.
    struct Slot {
        std::string name;
        bool isAxis = true;
        float base = 0;     // the back-end's value
        float written = 0;  // what was left in the state
        float mine = 0;
    };
    Slot& Find(std::string_view name, bool isAxis);
    void Apply(InputState& state);

    Scene& scene_;
    std::vector<Ref<OnScreenControl>> controls_;
    std::vector<Slot> slots_;
    Ref<OnScreenControl> captured_;
};

}  // namespace sawari
