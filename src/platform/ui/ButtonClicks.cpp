/*
 * Notes the player's clicks and slider moves in the scene's input state, and plays noted ones back
 * by name. Press and Slide act on the control first and note only what took effect. BeforeRender
 * goes the other way: it finds the control for a name and calls Click or SetValue directly, so a
 * replayed action is not noted a second time. Both directions build names with TargetAmong, so
 * paths and the order of controls sharing a path must match between recording and replay.
 */
#include "platform/ui/ButtonClicks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace sawari {

namespace {
std::string PathOf(const Transform& t) {
    std::string path = t.gameObject().name();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        path = p->gameObject().name() + "/" + path;
    }
    return path;
}
}  // namespace

ButtonClicks::ButtonClicks(Scene& scene) : scene_(scene) {
    // Made now, the input system polls ahead of this one.
    scene.System<InputSystem>();
}

namespace {
template <class T>
std::string TargetAmong(const T& component) {
    const std::string path = PathOf(component.transform());
    int before = 0;
    for (const T* c : component.scene().template FindObjectsOfType<T>(true)) {
        if (c == &component) break;
        // Only controls found ahead of this one count: the third button at Menu/Ok gets before = 2
        // and the name Menu/Ok#2.
        if (PathOf(c->transform()) == path) ++before;
    }
    return before == 0 ? path : path + "#" + std::to_string(before);
}

template <class T>
T* FindTarget(Scene& scene, const std::string& target) {
    for (T* c : scene.FindObjectsOfType<T>(true)) {
        // Names are rebuilt and compared whole; the number is never parsed out of the target.
        if (TargetAmong(*c) == target) return c;
    }
    return nullptr;
}
}  // namespace

std::string ButtonClicks::TargetOf(const Button& button) {
    return TargetAmong(button);
}

std::string ButtonClicks::TargetOf(const Slider& slider) {
    return TargetAmong(slider);
}

void ButtonClicks::Slide(Slider& slider, float value) {
    const float before = slider.value();
    std::string target = TargetOf(slider);
    slider.SetValue(value);
    if (slider.value() != before) {
        // The value noted is the one the slider settled on, not the one asked for: 7.6 on a
        // whole-number slider from 0 to 10 is noted as 8.
        scene_.System<InputSystem>().channel().state.AddSlide(target, slider.value());
    }
}

void ButtonClicks::Press(Button& button) {
    // Named before the click: its handler may move or remove the button.
    std::string target = TargetOf(button);
    if (button.Click()) scene_.System<InputSystem>().channel().state.AddClick(target);
}

void ButtonClicks::BeforeRender() {
    const InputChannel& channel = scene_.System<InputSystem>().channel();
    // With any other backend the clicks in the state were already carried out by Press, and going
    // on would click twice.
    if (!channel.backend || !channel.backend->suppliesWholeState()) return;
    const std::vector<std::string>& clicks = channel.state.clicks();
    for (size_t i = 0; i < clicks.size(); ++i) {
        // A click handler may add to this list, so the name is copied and the loop goes by index.
        const std::string target = clicks[i];
        if (Button* found = FindTarget<Button>(scene_, target)) {
            found->Click();
        } else {
            Debug::LogWarning("Replay: no button '", Debug::Escape(target), "' to click");
        }
    }
    for (const InputState::Slide& slide : channel.state.slides()) {
        if (Slider* found = FindTarget<Slider>(scene_, slide.target)) {
            found->SetValue(slide.value);
        } else {
            Debug::LogWarning("Replay: no slider '", Debug::Escape(slide.target), "' to move");
        }
    }
}

}  // namespace sawari
