#include "riding/common/TarnMath.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace sawari {

bool TarnMath::IsCircaZero(float x) {
    return -0.0001f < x && x < 0.0001f;
}

float TarnMath::Round(float value, int digits) {
    digits = std::clamp(digits, 0, 15);
    const double scale = std::pow(10.0, digits);
    // The default floating-point rounding mode sends halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

float TarnMath::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// The engine's angle interpolation is this very rule: wrap b − a into [0, 360], take the short
// way, scale by the clamped factor.
float TarnMath::LerpAngle(float a, float b, float f) {
    return Mathf::LerpAngle(a, b, f);
}

}  // namespace sawari
