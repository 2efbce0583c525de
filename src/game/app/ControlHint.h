#pragma once
// The hint line at the screen's foot names the keys of how the player gets about now (on foot,
// on the motorcycle, in the car), from the bindings in force: a rider is not told to walk.
#include <string>

#include "game/app/ControlActions.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class ControlModeWatch;
class Text;

class ControlHint : public Behaviour {
public:
    std::string panelName = "Player controls";  // its child "Label" holds the line

    // The line for a page, Hindi then English per part.
    static std::string Line(ControlPage page, const KeyBindings& bindings);

    void Update() override;

private:
    Ref<Text> label_;
    Ref<ControlModeWatch> watch_;
    bool shown_ = false;
    bool wasPaused_ = false;
    ControlPage page_ = ControlPage::OnFoot;
};

}  // namespace sawari
