#pragma once
// Colour arithmetic for ground and foliage shading.
#include "platform/math/Math.h"

namespace sawari {

inline Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
inline Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace sawari
