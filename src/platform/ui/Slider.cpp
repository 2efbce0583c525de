/*
 * Keeps a value within two bounds that may be given in either order, storing it before listeners
 * hear of a change.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace sawari {

float Slider::Fit(float v) const {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::SetValue(float v) {
    float fitted = Fit(v);
    if (fitted == value_) return;
    value_ = fitted;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Fit(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Fitted again because the public bounds may have changed since. From 10 down to 0, a value of
    // 8 gives 0.2.
    return (Fit(value_) - minValue) / (maxValue - minValue);
}

}  // namespace sawari
