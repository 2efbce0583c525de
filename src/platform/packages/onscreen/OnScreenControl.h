#pragma once
// A control drawn on a canvas that the pointer drags or holds. Its own RectTransform is the area
// that takes a press; rotation and scale of the UI objects are not taken into account.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class OnScreenInput;

struct ScreenRect {
    Vector2 min{0}, max{0};  // canvas units, origin bottom-left
    bool Contains(const Vector2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Vector2 centre() const { return (min + max) * 0.5f; }
};

class OnScreenControl : public Behaviour {
public:
    void Awake() override;
    // Where the control lies on a canvas of the given size; false when it is not under a canvas.
    bool Rect(const Vector2& canvasSize, ScreenRect& out) const;

    // The pointer (canvas units) pressed on the control this frame, moved while held, let go.
    virtual void Press(const Vector2& pointer) = 0;
    virtual void Drag(const Vector2& pointer) = 0;
    virtual void Release() = 0;
    // Adds this frame's values to the input.
    virtual void Report(OnScreenInput& input) = 0;
};

}  // namespace sawari
