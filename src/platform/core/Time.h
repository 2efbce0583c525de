#pragma once
#include <cstdint>

namespace sawari {

// The clock of one scene.
struct Clock {
    // Bounds on what game code (or a hand-edited value) may ask of the clock.
    static constexpr float kMaxTimeScale = 100.0f;
    static constexpr float kMinFixedDeltaTime = 0.0001f;    // s
    static constexpr float kMaxFixedDeltaTime = 1.0f;       // s
    static constexpr float kDefaultFixedDeltaTime = 0.02f;  // s
    // Past this a frame's physics falls behind for good; the frame's extra time is dropped.
    static constexpr int kMaxPhysicsStepsPerFrame = 50;

    float deltaTime = 0;  // scaled; the fixed step inside physics steps
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.1f;  // s: cap on one frame's unscaled time
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // Puts a time scale, fixed step or frame cap written straight into the clock back within
    // bounds, and returns the frame's unscaled length: non-finite is 0, the rest capped.
    float BeginFrame(float unscaledSeconds);
};

// Static view of the current scene's clock, as game code reads it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Non-finite and non-positive steps are refused; the rest is kept within the clock's bounds.
    static void SetFixedDeltaTime(float s);
    static float timeScale();
    // Non-finite scales are refused; the rest is kept within 0..Clock::kMaxTimeScale.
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
