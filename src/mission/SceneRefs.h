#pragma once
// A scene reference a mission script needs but the scene left empty is logged once, and the
// step that needs it is skipped: missing content never stops the game.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sawari::mission {

// The referenced thing, or nullptr after logging (once per script and field) that it is missing.
template <class T>
T* Need(const Ref<T>& ref, const Component& owner, const char* field) {
    T* p = ref.get();
    if (!p) Debug::LogErrorOnce(owner, field, owner.name(), ": ", field, " is not set");
    return p;
}

inline void SetShown(const Ref<GameObject>& object, bool shown, const Component& owner,
                     const char* field) {
    if (GameObject* g = Need(object, owner, field)) g->SetActive(shown);
}

// Shows or hides the scene object a component sits on (a text, an image, an icon's animator).
template <class T>
void SetObjectShown(const Ref<T>& component, bool shown, const Component& owner,
                    const char* field) {
    if (T* c = Need(component, owner, field)) c->gameObject().SetActive(shown);
}

inline void PlayState(const Ref<Animator>& animator, const char* state, const Component& owner,
                      const char* field) {
    if (Animator* a = Need(animator, owner, field)) a->Play(state);
}

}  // namespace sawari::mission
