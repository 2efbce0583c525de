#include "riding/common/TarnMath.h"

#include <algorithm>
#include <cmath>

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

float TarnMath::LerpAngle(float a, float b, float f) {
    float delta = b - a;
    delta = std::clamp(delta - 360.0f * std::floor(delta / 360.0f), 0.0f, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * std::clamp(f, 0.0f, 1.0f);
}

}  // namespace sawari
