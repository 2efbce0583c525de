#pragma once

namespace sawari {

// Settings shared by every car of the package.
struct CarSettings {
    // A car left on its roof or side is put back on its wheels after `autoResetSeconds`.
    static inline bool autoReset = false;
    static inline float autoResetSeconds = 3.0f;
};

}  // namespace sawari
