#pragma once
#include "platform/math/Math.h"
#include "platform/render/ScreenCover.h"

namespace sawari {

class ComponentRegistry;

// The full-screen fade: a colour drawn over everything with an opacity ("darkness") that moves
// toward black (fade out) or clear (fade in). A new request starts from the present darkness
// and moves one full fade per duration, so turning back half-way takes half the time.
class ScreenFade : public ScreenCover {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    Color fadeColor{0, 0, 0, 1};

    // Hooks.
    void Update() override;

    // Operations on this fader.
    void StartFadeOut(float seconds) { Begin(1, seconds); }
    void StartFadeIn(float seconds) { Begin(0, seconds); }
    float darkness() const { return darkness_; }  // 0 clear .. 1 fully covered
    void SetDarkness(float d);
    bool fading() const { return darkness_ != target_; }
    // The colour to draw over the screen this frame.
    Color overlay() const;
    Color coverColor() const override { return overlay(); }

    // The one fader of the current scene; each does nothing when there is none.
    static ScreenFade* Find();
    static void FadeOut(float seconds);
    static void FadeIn(float seconds);
    static void SetFadeColor(const Color& c);

private:
    void Begin(float target, float seconds);
    float darkness_ = 0;
    float target_ = 0;
    float rate_ = 0;  // darkness per second
};

}  // namespace sawari
