/*
 * Keeps weak references to registered animators and runs those that are alive, active and enabled,
 * in order of registration.
 */
#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"

namespace sawari {

void AnimatorSystem::Register(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Animate(float dt) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // Indexing stays valid if an animator registers another during its update and the vector
    // reallocates.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
}

void AnimatorSystem::AnimateIK() {
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->RunIK();
    }
}

}  // namespace sawari
