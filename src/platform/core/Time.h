#pragma once
#include <cstdint>

namespace sawari {

// The clock of one scene.
struct Clock {
    float deltaTime = 0;  // scaled; the fixed step inside physics steps
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;  // s
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.1f;  // s: cap on one frame's unscaled time
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Static view of the current scene's clock, as game code reads it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static float timeScale();
    static void SetTimeScale(float s);
    static float maximumDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static uint64_t frameCount();
    static bool inFixedTimeStep();
    // How far the clock is between the last physics step and the next, 0..1: render smoothing.
    static float fixedInterpolation();
    static Clock& clock();
};

}  // namespace sawari
