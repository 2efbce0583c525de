/*
 * Dresses the figure on waking and gives its Animator a one-state controller built from the clip,
 * which each enabling then plays from the start.
 */
#include "game/characters/Bystander.h"

#include "game/characters/HumanoidTemplate.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace sawari {

void Bystander::Awake() {
    DressHumanoid(transform(), {skin, shirt, trousers, shoes, hair});
    Animator* a = GetComponent<Animator>();
    // Dressing comes first, so a figure without an Animator or clip still gets its colours. A
    // controller already in place is kept.
    if (!a || a->hasController() || clip.empty()) return;
    AnimatorController c;
    AnimationLibrary::Shared().AddState(c.AddLayer("Base Layer"), clip);
    a->SetController(c);
}

// Shown again, the clip starts over, so a greeting meets whoever the figure is shown for.
void Bystander::OnEnable() {
    Animator* a = GetComponent<Animator>();
    // Relies on a controller, from Awake or set beforehand; without one nothing is played.
    if (a && a->hasController() && !clip.empty()) a->Play(clip, 0, 0);
}

void Bystander::RegisterFields(ComponentRegistry& r) {
    r.Register<Bystander>("Bystander")
        .Field("skin", &Bystander::skin)
        .Field("shirt", &Bystander::shirt)
        .Field("trousers", &Bystander::trousers)
        .Field("shoes", &Bystander::shoes)
        .Field("hair", &Bystander::hair)
        .Field("clip", &Bystander::clip);
}

}  // namespace sawari
