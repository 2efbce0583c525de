/*
 * Once a frame, turns the mouse into canvas units, hands it to at most one captured control, then
 * merges what the active controls report into the scene's input state. Controls answer through
 * ReportAxis and ReportButton, which gather this frame's strongest value per name in a slot, and
 * Apply weighs each slot against the back-end's value. Slots outlive the frame, because Apply
 * needs the last written value to tell its own output from fresh device input.
 */
#include "platform/packages/onscreen/OnScreenInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/packages/onscreen/OnScreenControl.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

OnScreenInput::OnScreenInput(Scene& scene) : scene_(scene) {
    // The poll must come first in the frame: made now, the input system is ahead of this one.
    scene.System<InputSystem>();
}

void OnScreenInput::Add(OnScreenControl& control) {
    // Adding a control twice keeps its first place, and place matters: a press goes to the last
    // added control under the pointer.
    for (const auto& c : controls_) {
        if (c.get() == &control) return;
    }
    controls_.emplace_back(&control);
}

Vector2 OnScreenInput::screenSize() const {
    if (RenderSystem* render = scene_.FindSystem<RenderSystem>()) {
        if (RenderSurface* surface = render->surface()) {
            // BeginFrame divides by a scale taken from the height, so a surface with a zero size
            // gives way to the fallback.
            if (surface->width() > 0 && surface->height() > 0) {
                return {static_cast<float>(surface->width()),
                        static_cast<float>(surface->height())};
            }
        }
    }
    return fallbackScreenSize;
}

// An axis and a button may share a name and still get separate slots. Use the reference before the
// next call, since adding a slot can move the vector.
OnScreenInput::Slot& OnScreenInput::Find(std::string_view name, bool isAxis) {
    for (Slot& s : slots_) {
        if (s.isAxis == isAxis && s.name == name) return s;
    }
    Slot& s = slots_.emplace_back();
    s.name = std::string(name);
    s.isAxis = isAxis;
    return s;
}

void OnScreenInput::ReportAxis(std::string_view name, float value) {
    if (name.empty()) return;
    Slot& s = Find(name, true);
    if (std::fabs(value) > std::fabs(s.mine)) s.mine = value;
}

void OnScreenInput::ReportButton(std::string_view name, bool held) {
    if (name.empty()) return;
    Slot& s = Find(name, false);
    if (held) s.mine = 1;
}

void OnScreenInput::BeginFrame() {
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                   [](const Ref<OnScreenControl>& c) { return !c; }),
                    controls_.end());
    InputChannel& channel = scene_.System<InputSystem>().channel();
    InputState& state = channel.state;
    Vector2 screen = screenSize();
    // On a 1920x1080 screen the scale is 1.5, the canvas 1280x720, and a mouse at (960, 540)
    // points to (640, 360).
    float scale = screen.y / 720.0f;
    Vector2 canvas = screen / scale;
    Vector2 pointer = state.mousePosition / scale;
    bool held = state.Key("Mouse0");
    bool pressed = held && !state.Key("Mouse0", true);

    // A hidden or switched-off control lets go of the pointer.
    OnScreenControl* active = captured_.get();
    if (active && (!held || !active->isActiveAndEnabled())) {
        active->Release();
        active = nullptr;
    }
    if (!active) captured_.reset();
    if (pressed && !active) {
        // The last added control on top, as the canvas draws it.
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            OnScreenControl* c = it->get();
            ScreenRect r;
            if (!c->isActiveAndEnabled() || !c->Rect(canvas, r) || !r.Contains(pointer)) continue;
            captured_ = *it;
            c->Press(pointer);
            break;
        }
    } else if (active) {
        active->Drag(pointer);
    }

    // Zeroed rather than removed, so a slot nobody reports to still reaches Apply, which puts the
    // back-end's value back.
    for (Slot& s : slots_) s.mine = 0;
    for (const auto& c : controls_) {
        if (c->isActiveAndEnabled()) c->Report(*this);
    }
    // A replay already holds what the controls gave the recorded run, on its screen size.
    if (!channel.backend || !channel.backend->suppliesWholeState()) Apply(state);
}

void OnScreenInput::Apply(InputState& state) {
    for (Slot& s : slots_) {
        // Unchanged since this system wrote it: the back-end left its earlier value standing.
        float now = s.isAxis ? state.Axis(s.name) : (state.OnScreen(s.name) ? 1.0f : 0.0f);
        // With a device at 0.3 and a stick at 0.8, 0.8 is written. If the state still reads 0.8
        // next frame, base stays 0.3, and letting go of the stick brings 0.3 back.
        if (now != s.written) s.base = now;
        float value = std::fabs(s.mine) > std::fabs(s.base) ? s.mine : s.base;
        if (s.isAxis) {
            state.SetAxis(s.name, value);
        } else {
            state.SetOnScreenButton(s.name, value != 0);
        }
        s.written = value;
    }
}

}  // namespace sawari
