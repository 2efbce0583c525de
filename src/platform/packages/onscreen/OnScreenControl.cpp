#include "platform/packages/onscreen/OnScreenControl.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/onscreen/OnScreenInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sawari {

void OnScreenControl::Awake() {
    scene().System<OnScreenInput>().Add(*this);
}

bool OnScreenControl::Rect(const Vector2& canvasSize, ScreenRect& out) const {
    // The chain from the canvas down to this object, without allocating.
    constexpr int kDepth = 16;
    std::array<const GameObject*, kDepth> chain{};
    int n = 0;
    const GameObject* g = &gameObject();
    bool underCanvas = false;
    while (g && n < kDepth) {
        chain[n++] = g;
        if (g->GetComponent<Canvas>()) {
            underCanvas = true;
            break;
        }
        const Transform* up = g->transform().parent();
        g = up ? &up->gameObject() : nullptr;
    }
    if (!underCanvas) return false;
    ScreenRect r{{0, 0}, canvasSize};
    for (int i = n - 1; i >= 0; --i) {
        const RectTransform* rt = chain[i]->GetComponent<RectTransform>();
        if (!rt) continue;
        Vector2 size = r.max - r.min;
        Vector2 a0 = r.min + size * rt->anchorMin;
        Vector2 a1 = r.min + size * rt->anchorMax;
        Vector2 own = (a1 - a0) + rt->sizeDelta;
        Vector2 pivot = a0 + (a1 - a0) * rt->pivot + rt->anchoredPosition;
        r.min = pivot - own * rt->pivot;
        r.max = r.min + own;
    }
    out = r;
    return true;
}

}  // namespace sawari
