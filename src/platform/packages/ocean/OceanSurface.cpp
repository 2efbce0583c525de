#include "platform/packages/ocean/OceanSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sawari {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kGravity = 9.81f;  // m/s²

// Mean over a period of ((sin θ + 1) / 2)^s = mean of sin^(2s): Γ(s + ½) / (√π Γ(s + 1)).
float MeanOfRaisedSine(float s) {
    return static_cast<float>(std::tgamma(s + 0.5) / (std::sqrt(3.141592653589793) *
                                                      std::tgamma(static_cast<double>(s) + 1.0)));
}
}  // namespace

OceanSurface::OceanSurface() {
    // A long swell from the south-west with two shorter, choppier seas across it.
    SetWaves({
        {0.45f, 42.0f, 30.0f, 1.0f, 0.0f},
        {0.22f, 17.0f, 75.0f, 2.0f, 1.3f},
        {0.12f, 9.0f, -20.0f, 2.5f, 4.1f},
        {0.05f, 4.5f, 50.0f, 1.5f, 2.2f},
    });
}

float OceanSurface::PhaseSpeed(float wavelength) {
    return std::sqrt(kGravity * wavelength / static_cast<float>(kTwoPi));
}

void OceanSurface::SetWaves(std::vector<OceanWave> waves) {
    waves_ = std::move(waves);
    derived_.clear();
    amplitudeSum_ = 0;
    phaseTime_ = std::numeric_limits<double>::quiet_NaN();
    for (const OceanWave& w : waves_) {
        if (w.wavelength <= 0 || w.amplitude == 0) continue;
        Derived d{};
        float rad = w.direction * Mathf::Deg2Rad;
        d.dirX = std::sin(rad);
        d.dirZ = std::cos(rad);
        d.k = static_cast<float>(kTwoPi / w.wavelength);
        d.omega = std::sqrt(static_cast<double>(kGravity) * d.k);
        d.amplitude = w.amplitude;
        d.sharpness = std::max(w.sharpness, 1.0f);
        d.phase = w.phase;
        d.mean = MeanOfRaisedSine(d.sharpness);
        derived_.push_back(d);
        amplitudeSum_ += std::fabs(w.amplitude);
    }
}

float OceanSurface::Fade(float x, float z) const {
    float out = std::max(std::fabs(x - areaCenter.x), std::fabs(z - areaCenter.y));
    float inside = areaHalfSize - out;
    if (inside <= 0) return 0;
    if (edgeFade <= 0 || inside >= edgeFade) return 1;
    return Mathf::SmoothStep(0, 1, inside / edgeFade);
}

void OceanSurface::UpdatePhases(double t) const {
    if (t == phaseTime_) return;
    phaseTime_ = t;
    // In double and wrapped, so long runs keep their precision.
    for (const Derived& d : derived_)
        d.timePhase = static_cast<float>(std::fmod(d.omega * t, kTwoPi));
}

// u^s, with the common sharpness values spared the general power.
static float Raise(float u, float s) {
    if (s == 0) return 1;
    if (s == 1) return u;
    if (s == 2) return u * u;
    return std::pow(u, s);
}

float OceanSurface::Height(float x, float z, double t) const {
    float fade = Fade(x, z);
    if (fade == 0) return seaLevel;
    UpdatePhases(t);
    float sum = 0;
    for (const Derived& d : derived_) {
        float theta = d.k * (d.dirX * x + d.dirZ * z) - d.timePhase + d.phase;
        float u = (std::sin(theta) + 1) * 0.5f;
        float shaped = Raise(u, d.sharpness);
        sum += 2 * d.amplitude * (shaped - d.mean);
    }
    return seaLevel + fade * sum;
}

OceanSample OceanSurface::Sample(float x, float z, double t) const {
    OceanSample s;
    s.height = seaLevel;
    float fade = Fade(x, z);
    if (fade == 0) return s;
    UpdatePhases(t);
    float sum = 0, dx = 0, dz = 0;
    for (const Derived& d : derived_) {
        float theta = d.k * (d.dirX * x + d.dirZ * z) - d.timePhase + d.phase;
        float u = (std::sin(theta) + 1) * 0.5f;
        float shaped = Raise(u, d.sharpness);
        sum += 2 * d.amplitude * (shaped - d.mean);
        // d/dθ of 2A u^s is A s u^(s−1) cos θ.
        float lower = Raise(u, d.sharpness - 1);
        float slope = d.amplitude * d.sharpness * lower * std::cos(theta) * d.k;
        dx += slope * d.dirX;
        dz += slope * d.dirZ;
    }
    s.height = seaLevel + fade * sum;
    // The fade's own slope is left out: it is gentle and only near the edge of the area.
    s.slopeX = fade * dx;
    s.slopeZ = fade * dz;
    if (amplitudeSum_ > 0) s.crest = Mathf::Clamp01(fade * sum / amplitudeSum_);
    return s;
}

}  // namespace sawari
