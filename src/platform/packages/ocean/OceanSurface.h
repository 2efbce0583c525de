#pragma once
// The water surface as a pure function of position and time: a few directional waves summed,
// each a sine raised to a power so that its crests narrow and its troughs widen (choppiness).
// The physics query and the drawn grid both read it, so what floats sits on the water seen.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

struct OceanWave {
    float amplitude = 0.3f;    // m: half the crest-to-trough height of a plain sine
    float wavelength = 20.0f;  // m, crest to crest
    float direction = 0.0f;    // degrees from +Z toward +X: where the crests travel
    float sharpness = 1.0f;    // 1 a plain sine; higher narrows the crests (at least 1)
    float phase = 0.0f;        // radians at time 0
};

// Height, slope and how near a crest one point of the surface is.
struct OceanSample {
    float height = 0;  // m, world y
    float slopeX = 0;  // dh/dx
    float slopeZ = 0;  // dh/dz
    float crest = 0;   // 0 in a trough or on still water .. 1 at the highest a crest can be
};

class OceanSurface {
public:
    // The still water level, world y in metres.
    float seaLevel = 0.0f;
    // The simulated area: a square around `areaCenter` (x, z), `areaHalfSize` metres to each
    // side. The waves die out over the last `edgeFade` metres inside it; outside it the water
    // is still, at `seaLevel`.
    Vector2 areaCenter{0, 0};
    float areaHalfSize = 2000.0f;  // m
    float edgeFade = 200.0f;       // m

    OceanSurface();

    // Replaces the waves; this is the only place their derived constants are computed.
    void SetWaves(std::vector<OceanWave> waves);
    const std::vector<OceanWave>& waves() const { return waves_; }
    // Sum of the amplitudes: how far the water strays from sea level at most.
    float amplitudeSum() const { return amplitudeSum_; }

    // Water height at (x, z) at scaled time t in seconds. Allocates nothing.
    float Height(float x, float z, double t) const;
    OceanSample Sample(float x, float z, double t) const;

    // Phase speed of a deep-water wave of this length, m/s: sqrt(g L / 2π).
    static float PhaseSpeed(float wavelength);

private:
    // 0 outside the area, rising to 1 where the waves run at full height.
    float Fade(float x, float z) const;

    // The time terms of every wave at `phaseTime_`: every query of a step or a frame shares one
    // time, so the double-precision wrap runs once per wave rather than once per query.
    void UpdatePhases(double t) const;

    struct Derived {
        float dirX, dirZ;  // unit travel direction
        float k;           // wave number, rad/m
        double omega;      // angular frequency, rad/s
        float amplitude, sharpness, phase;
        float mean;  // mean of ((sin + 1) / 2)^sharpness, so the waves average to sea level
        mutable float timePhase;  // ω t wrapped to [0, 2π) at phaseTime_
    };
    std::vector<OceanWave> waves_;
    std::vector<Derived> derived_;
    float amplitudeSum_ = 0;
    mutable double phaseTime_ = 0;  // set to none by SetWaves
};

}  // namespace sawari
