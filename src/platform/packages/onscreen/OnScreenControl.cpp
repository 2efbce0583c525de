/*
 * Ties an on-screen control to its scene's OnScreenInput and works out where it lies on the
 * canvas. Rect climbs from the control to the nearest Canvas, then places each rectangle inside
 * its parent's on the way back down.
 */
#include "platform/packages/onscreen/OnScreenControl.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/onscreen/OnScreenInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"

namespace sawari {

void OnScreenControl::Awake() {
    scene().System<OnScreenInput>().Add(*this);
}

bool OnScreenControl::Rect(const Vector2& canvasSize, ScreenRect& out) const {
    // The chain from the canvas down to this object, without allocating.
    constexpr int kDepth = 16;
    // Room for 16 objects, control and canvas included; with a longer chain the canvas is not
    // reached and Rect returns false.
    std::array<const GameObject*, kDepth> chain{};
    int n = 0;
    const GameObject* g = &gameObject();
    bool underCanvas = false;
    while (g && n < kDepth) {
        chain[n++] = g;
        if (const Canvas* canvas = g->GetComponent<Canvas>()) {
            // A switched-off canvas is not drawn, so nothing of it is there to touch.
            if (!canvas->enabled()) return false;
            underCanvas = true;
            break;
        }
        const Transform* up = g->transform().parent();
        g = up ? &up->gameObject() : nullptr;
    }
    // On every false return `out` is left untouched.
    if (!underCanvas) return false;
    ScreenRect r{{0, 0}, canvasSize};
    // The canvas was stored last, so counting down places parents before children. An object
    // without a RectTransform passes its parent's rectangle on unchanged.
    for (int i = n - 1; i >= 0; --i) {
        const RectTransform* rt = chain[i]->GetComponent<RectTransform>();
        if (!rt) continue;
        UiRect placed = PlaceRect(*rt, {r.min, r.max});
        r.min = placed.min;
        r.max = placed.max;
    }
    out = r;
    return true;
}

}  // namespace sawari
