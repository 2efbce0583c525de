/*
 * Moves a darkness value toward a target and hands it out as the overlay colour's alpha. Requests
 * set only the target and rate; Update does the moving, so a timed fade needs it to run each
 * frame. The static calls look the fader up in the current scene and forward to it.
 */
#include "platform/packages/fade/ScreenFade.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace sawari {

void ScreenFade::Begin(float target, float seconds) {
    target_ = target;
    if (seconds <= 0) {
        // No time to fade over: jump at once, which also avoids dividing by zero below.
        darkness_ = target;
        rate_ = 0;
        return;
    }
    // Per full fade: with seconds at 2 the rate is 0.5, so going from 0.5 to 1 takes one second.
    rate_ = 1.0f / seconds;
}

void ScreenFade::Update() {
    if (darkness_ == target_) return;
    float step = rate_ * Time::deltaTime();
    // Clamping lands exactly on the target, so the equality tests here and in fading() can be
    // relied on.
    darkness_ = darkness_ < target_ ? std::min(darkness_ + step, target_)
                                    : std::max(darkness_ - step, target_);
}

void ScreenFade::SetDarkness(float d) {
    darkness_ = std::clamp(d, 0.0f, 1.0f);
    // Moving the target too ends a running fade; otherwise Update would pull the darkness back.
    target_ = darkness_;
}

Color ScreenFade::overlay() const {
    Color c = fadeColor;
    c.a *= darkness_;
    return c;
}

ScreenFade* ScreenFade::Find() {
    Scene* scene = Scene::Current();
    return scene ? scene->FindObjectOfType<ScreenFade>() : nullptr;
}

void ScreenFade::FadeOut(float seconds) {
    if (ScreenFade* f = Find()) f->StartFadeOut(seconds);
}

void ScreenFade::FadeIn(float seconds) {
    if (ScreenFade* f = Find()) f->StartFadeIn(seconds);
}

void ScreenFade::SetFadeColor(const Color& c) {
    if (ScreenFade* f = Find()) f->fadeColor = c;
}

void ScreenFade::RegisterFields(ComponentRegistry& r) {
    r.Register<ScreenFade>("ScreenFade").Field("fadeColor", &ScreenFade::fadeColor);
}

}  // namespace sawari
