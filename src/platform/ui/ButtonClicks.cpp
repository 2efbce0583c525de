#include "platform/ui/ButtonClicks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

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

std::string ButtonClicks::TargetOf(const Button& button) {
    const std::string path = PathOf(button.transform());
    int before = 0;
    for (const Button* b : button.scene().FindObjectsOfType<Button>(true)) {
        if (b == &button) break;
        if (PathOf(b->transform()) == path) ++before;
    }
    return before == 0 ? path : path + "#" + std::to_string(before);
}

void ButtonClicks::Press(Button& button) {
    // Named before the click: its handler may move or remove the button.
    std::string target = TargetOf(button);
    if (button.Click()) scene_.System<InputSystem>().channel().state.AddClick(target);
}

void ButtonClicks::BeforeRender() {
    const InputChannel& channel = scene_.System<InputSystem>().channel();
    if (!channel.backend || !channel.backend->suppliesWholeState()) return;
    const std::vector<std::string>& clicks = channel.state.clicks();
    for (size_t i = 0; i < clicks.size(); ++i) {
        const std::string target = clicks[i];
        Button* found = nullptr;
        for (Button* b : scene_.FindObjectsOfType<Button>(true)) {
            if (TargetOf(*b) == target) {
                found = b;
                break;
            }
        }
        if (found) {
            found->Click();
        } else {
            Debug::LogWarning("Replay: no button '", Debug::Escape(target), "' to click");
        }
    }
}

}  // namespace sawari
