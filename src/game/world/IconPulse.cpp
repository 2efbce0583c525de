/*
 * Blends an icon's colour towards white and back for as long as the Animator beside it is in a
 * named state. Start records the resting colour before Update first overwrites it, and leaving the
 * state writes it back.
 */
#include "game/world/IconPulse.h"

#include <cmath>

#include "game/world/ColorMath.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace sawari {

void IconPulse::Start() {
    if (Image* image = gameObject().GetComponent<Image>()) base_ = image->color;
}

void IconPulse::Update() {
    if (!image_) image_ = gameObject().GetComponent<Image>();
    if (!animator_) animator_ = gameObject().GetComponent<Animator>();
    Image* image = image_.get();
    Animator* animator = animator_.get();
    if (!image || !animator) return;
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
        image->color = base_;
        // The next pulse then begins at the resting colour, not partway through.
        phase_ = 0;
        return;
    }
    phase_ = std::fmod(phase_ + Time::deltaTime() * rate, 1.0f);
    // t is 0 at phase 0, 1 at 0.5 and 0 again at 1, so the wrap doesn't show.
    float t = 0.5f - 0.5f * std::cos(phase_ * 6.2831853f);
    Color bright{1, 1, 1, 1};
    image->color = Mix(base_, bright, t * 0.8f);
}

void IconPulse::RegisterFields(ComponentRegistry& r) {
    r.Register<IconPulse>("IconPulse")
        .Field("state", &IconPulse::state)
        .Field("rate", &IconPulse::rate, "1/s")
        .Range(0, 1000);
}

}  // namespace sawari
