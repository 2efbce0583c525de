#pragma once
// Where a RectTransform puts its rectangle inside its parent's, in canvas units (y up). The
// renderer draws there; layout checks read the same numbers without drawing.
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace sawari {

struct UiRect {
    Vector2 min{0}, max{0};

    bool Overlaps(const UiRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Contains(const UiRect& o) const {
        return o.min.x >= min.x && o.max.x <= max.x && o.min.y >= min.y && o.max.y <= max.y;
    }
};

// `pivot` receives the pivot point, about which the object's rotation and scale apply.
inline UiRect PlaceRect(const RectTransform& rt, const UiRect& parent, Vector2* pivot = nullptr) {
    Vector2 size = parent.max - parent.min;
    Vector2 a0 = parent.min + size * rt.anchorMin;
    Vector2 a1 = parent.min + size * rt.anchorMax;
    Vector2 own = (a1 - a0) + rt.sizeDelta;
    Vector2 at = a0 + (a1 - a0) * rt.pivot + rt.anchoredPosition;
    UiRect r;
    r.min = at - own * rt.pivot;
    r.max = r.min + own;
    if (pivot) *pivot = at;
    return r;
}

}  // namespace sawari
