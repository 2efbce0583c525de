#include "platform/core/Time.h"

#include "platform/core/Scene.h"

namespace sawari {

Clock& Time::clock() {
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
    if (s > 0) clock().fixedDeltaTime = s;
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::SetTimeScale(float s) {
    clock().timeScale = s < 0 ? 0 : s;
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
    return c.fixedDeltaTime > 0 ? static_cast<float>(c.fixedAccumulator / c.fixedDeltaTime) : 0;
}

}  // namespace sawari
