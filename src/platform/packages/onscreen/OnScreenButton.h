#pragma once
// An on-screen button or pedal: held while the pointer that pressed it stays down. It reports
// under buttonName (an on-screen button) and, when axisName is set, holds that axis at axisValue
// (a throttle pedal on "Vertical" at 1, a brake at -1).
#include <string>

#include "platform/packages/onscreen/OnScreenControl.h"

namespace sawari {

class OnScreenButton : public OnScreenControl {
public:
    std::string buttonName;  // empty: not reported
    std::string axisName;
    float axisValue = 1;

    bool held() const { return held_; }

    void Press(const Vector2&) override { held_ = true; }
    void Drag(const Vector2&) override {}
    void Release() override { held_ = false; }
    void Report(OnScreenInput& input) override;
    void OnDisable() override { Release(); }

private:
    bool held_ = false;
};

}  // namespace sawari
