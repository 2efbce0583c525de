/*
 * Repairs clock settings at the start of a frame and gives static access to the current scene's
 * clock. Readers and setters go through Time::clock(), so one call may reach a different clock
 * once another scene becomes current. The setters check their input, while BeginFrame catches
 * values written directly into the Clock fields.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace sawari {

float Clock::BeginFrame(float unscaledSeconds) {
    if (!(timeScale >= 0)) timeScale = 0;  // NaN too: a clock that cannot tell stops
    // Infinity passes the check above and is cut to 100 here.
    timeScale = std::min(timeScale, kMaxTimeScale);
    // An infinite step falls back to 0.02 rather than being clamped to the 1 s maximum.
    if (!(fixedDeltaTime > 0) || !std::isfinite(fixedDeltaTime)) {
        fixedDeltaTime = kDefaultFixedDeltaTime;
    }
    fixedDeltaTime = std::clamp(fixedDeltaTime, kMinFixedDeltaTime, kMaxFixedDeltaTime);
    if (!(maximumDeltaTime > 0) || !std::isfinite(maximumDeltaTime)) maximumDeltaTime = 0.1f;
    if (!std::isfinite(unscaledSeconds)) return 0;
    // With the 0.1 cap, 0.5 s becomes 0.1 and a negative length becomes 0.
    return std::clamp(unscaledSeconds, 0.0f, maximumDeltaTime);
}

Clock& Time::clock() {
    // Serves reads and writes made while no scene exists; its values outlive any one scene.
    static Clock fallback;
    Scene* s = Scene::Current();
    return s ? s->clock() : fallback;
}

float Time::deltaTime() {
    return clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float s) {
    if (!(s > 0) || !std::isfinite(s)) return;
    clock().fixedDeltaTime = std::clamp(s, Clock::kMinFixedDeltaTime, Clock::kMaxFixedDeltaTime);
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::SetTimeScale(float s) {
    if (!std::isfinite(s)) return;
    clock().timeScale = std::clamp(s, 0.0f, Clock::kMaxTimeScale);
}
float Time::maximumDeltaTime() {
    return clock().maximumDeltaTime;
}
float Time::time() {
    return static_cast<float>(clock().time);
}
double Time::timeAsDouble() {
    return clock().time;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(clock().fixedTime);
}
uint64_t Time::frameCount() {
    return clock().frameCount;
}
bool Time::inFixedTimeStep() {
    return clock().inFixedStep;
}
float Time::fixedInterpolation() {
    const Clock& c = clock();
    // With a 0.02 step, 0.005 s left in the accumulator gives 0.25.
    return c.fixedDeltaTime > 0 ? static_cast<float>(c.fixedAccumulator / c.fixedDeltaTime) : 0;
}

}  // namespace sawari
