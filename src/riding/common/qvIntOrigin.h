#pragma once

namespace sawari {

// A whole-number tunable beside its live value.
struct qvIntOrigin {
    int origin = 0;
    int current = 0;
    constexpr qvIntOrigin() = default;
    constexpr qvIntOrigin(int origin_, int current_) : origin(origin_), current(current_) {}
    bool operator==(const qvIntOrigin&) const = default;
};

}  // namespace sawari
