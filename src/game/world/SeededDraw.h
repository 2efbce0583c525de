#pragma once
// A small deterministic generator, so what a world builder lays out depends on its own seed and
// not on the game's shared draws or on what drew before it.
#include <cstdint>

namespace sawari {

struct SeededDraw {
    uint32_t state;
    // [0, 1].
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xffffffu) / 16777215.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

}  // namespace sawari
