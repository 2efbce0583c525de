#include "game/app/ControlHint.h"

#include "game/app/ControlModeWatch.h"
#include "game/world/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {

// The key of a named action on the page ("W", "Space"; an arrow by its direction), or "?".
std::string Key(const char* name, const KeyBindings& bindings, ControlPage page) {
    for (const ControlAction& a : ControlActions()) {
        if (a.pad || std::string_view(a.name) != name) continue;
        std::string key = BoundName(a, bindings, page);
        if (key.size() > 5 && key.ends_with("Arrow")) key.resize(key.size() - 5);
        return key;
    }
    return "?";
}

bool Letters(std::initializer_list<const char*> names, const KeyBindings& bindings,
             ControlPage page) {
    for (const char* n : names) {
        if (Key(n, bindings, page).size() != 1) return false;
    }
    return true;
}

// Keys read one after another when each is a single letter ("WASD"), else with slashes.
std::string Keys(std::initializer_list<const char*> names, const KeyBindings& bindings,
                 ControlPage page) {
    const bool letters = Letters(names, bindings, page);
    std::string joined;
    for (const char* n : names) {
        if (!joined.empty() && !letters) joined += "/";
        joined += Key(n, bindings, page);
    }
    return joined;
}

}  // namespace

std::string ControlHint::Line(ControlPage page, const KeyBindings& b) {
    // Longer key names leave out the pause and the pointer, to stay within the bar's two lines.
    const bool roomy = Letters({"W", "A", "S", "D"}, b, page);
    const std::string tail = " · F1 मदद  Help";
    switch (page) {
        case ControlPage::OnFoot:
            return Keys({"W", "A", "S", "D"}, b, page) + " चलें  Walk · " + Key("E", b, page) +
                   " सवार हों  Ride" +
                   (roomy
                        ? " · Esc रोकें  Pause" + tail + " · " + Key("M", b, page) + " माउस  Pointer"
                        : tail);
        case ControlPage::Motorcycle:
            return Keys({"W", "S"}, b, page) + " गैस / ब्रेक  Throttle / brake · " +
                   Keys({"A", "D"}, b, page) + " मुड़ें  Steer · " + Key("Q", b, page) +
                   " उतरें  Get off" + (roomy ? tail : "");
        case ControlPage::Car:
            return Keys({"W", "S"}, b, page) + " गैस / ब्रेक  Throttle / brake · " +
                   Keys({"A", "D"}, b, page) + " मुड़ें  Steer · " +
                   (roomy ? Key("Space", b, page) + " हैंड ब्रेक  Hand brake · " : "") +
                   Key("Q", b, page) + " उतरें  Get off";
        case ControlPage::Boat:
            return Keys({"I", "J", "K", "L"}, b, page) + " नाव चलाएँ  Steer · " + Key("Q", b, page) +
                   " उतरें  Get off" + tail;
    }
    return {};
}

void ControlHint::Update() {
    if (!label_) {
        GameObject* panel = scene().Find(panelName);
        Transform* label = panel ? panel->transform().Find("Label") : nullptr;
        if (!label) return;  // a scene without the hint line
        label_ = label->gameObject().GetComponent<Text>();
    }
    if (!watch_) watch_ = gameObject().GetComponent<ControlModeWatch>();
    const ControlModeWatch* watch = watch_.get();
    Text* text = label_.get();
    if (!watch || !text) return;
    // Keys change only in the menus, which stop time: look again when time runs again.
    const bool paused = Time::timeScale() == 0;
    const bool resumed = wasPaused_ && !paused;
    wasPaused_ = paused;
    if (shown_ && watch->page() == page_ && !resumed) return;
    page_ = watch->page();
    shown_ = true;
    text->text = Line(page_, GameSettings::Load().bindings);
}

}  // namespace sawari
