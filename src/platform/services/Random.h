#pragma once
// Seeded random numbers (xoshiro128**): the same seed gives the same sequence on every machine.
#include <cstdint>

namespace sawari {

class Random {
public:
    static void InitState(uint32_t seed);
    // [0, 1], both ends included.
    static float value();
    // [min, max]; min when max < min.
    static float Range(float min, float max);
    // [min, max): max excluded; min when max <= min.
    static int Range(int min, int max);

    // The raw 32-bit draw.
    static uint32_t Next();
};

}  // namespace sawari
