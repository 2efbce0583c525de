#pragma once
// An on-screen stick: pressed inside its area it follows the pointer up to movementRange canvas
// units from the area's centre and reports -1..1 on its two axes; let go, it is back at the
// centre at once. Inside the dead zone it reads zero, and beyond it the value grows from zero so
// there is no jump at the edge.
#include <string>

#include "platform/core/Object.h"
#include "platform/packages/onscreen/OnScreenControl.h"
#include "platform/ui/RectTransform.h"

namespace sawari {

class OnScreenJoystick : public OnScreenControl {
public:
    std::string horizontalAxis = "Horizontal";  // empty: not reported
    std::string verticalAxis = "Vertical";
    float movementRange = 60;   // canvas units
    float deadZone = 0.1f;      // of the range
    Ref<RectTransform> handle;  // the knob drawn where the stick is held; optional

    Vector2 value() const { return value_; }

    void Press(const Vector2& pointer) override;
    void Drag(const Vector2& pointer) override;
    void Release() override;
    void Report(OnScreenInput& input) override;
    void OnDisable() override { Release(); }

private:
    void MoveTo(const Vector2& pointer);
    Vector2 centre_{0};
    Vector2 value_{0};
};

}  // namespace sawari
