#pragma once

namespace sawari {

// A tunable beside its live value: `origin` as configured, `current` as it is now.
struct qvFloatOrigin {
    float origin = 0;
    float current = 0;
    constexpr qvFloatOrigin() = default;
    constexpr qvFloatOrigin(float origin_, float current_) : origin(origin_), current(current_) {}
    bool operator==(const qvFloatOrigin&) const = default;
};

}  // namespace sawari
