#pragma once

namespace sawari {

class TarnMath {
public:
    // True for -0.0001 < x < 0.0001.
    static bool IsCircaZero(float x);
    // Rounds to `digits` decimals (0..15) in double precision, halves to the even neighbour.
    static float Round(float value, int digits);
    // Linear map of [inMin, inMax] onto [outMin, outMax]; extrapolates, and inMin == inMax
    // gives whatever the division gives.
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
    // Degrees: moves a toward b by the factor f (clamped to 0..1) the short way round. The result
    // is not wrapped: LerpAngle(350, 10, 0.5) is 360.
    static float LerpAngle(float a, float b, float f);
};

}  // namespace sawari
