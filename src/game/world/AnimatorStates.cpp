/*
 * Splits the comma-separated `states` text into a one-layer controller and gives it to the
 * Animator beside it. This happens once, in Awake, so later changes to the fields have no effect.
 */
#include "game/world/AnimatorStates.h"

#include <sstream>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sawari {

void AnimatorStates::Awake() {
    Animator* animator = gameObject().GetComponent<Animator>();
    if (!animator) {
        Debug::LogErrorOnce(
            this, Debug::Concat("AnimatorStates on '", name(), "': no Animator beside it"));
        return;
    }
    AnimatorController controller;
    AnimatorLayer& layer = controller.AddLayer("Base Layer");
    std::stringstream list(states);
    std::string state;
    while (std::getline(list, state, ',')) {
        size_t a = state.find_first_not_of(' '), b = state.find_last_not_of(' ');
        // An empty or all-blank piece is skipped: "Idle,,Run" gives two states.
        if (a == std::string::npos) continue;
        // Trims spaces at both ends: for " Run " a is 1 and b is 3, so three characters are kept.
        // Spaces inside a name stay.
        layer.AddState(state.substr(a, b - a + 1), length, false);
    }
    animator->SetController(controller);
}

void AnimatorStates::RegisterFields(ComponentRegistry& r) {
    r.Register<AnimatorStates>("AnimatorStates")
        .Field("states", &AnimatorStates::states)
        .Field("length", &AnimatorStates::length, "s")
        .Range(0, 3600);
}

}  // namespace sawari
