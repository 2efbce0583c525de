#pragma once

namespace sawari {

// A range with the live value inside it (nothing keeps `current` in range).
struct qvFloatMinMax {
    float min = 0;
    float max = 0;
    float current = 0;
    constexpr qvFloatMinMax() = default;
    constexpr qvFloatMinMax(float min_, float max_, float current_ = 0)
        : min(min_), max(max_), current(current_) {}
    bool operator==(const qvFloatMinMax&) const = default;
};

}  // namespace sawari
