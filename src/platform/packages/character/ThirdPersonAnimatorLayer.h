#pragma once
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"

namespace sawari {

// Feeds the character's animator from its state.
template <class Base>
class ThirdPersonAnimatorLayer : public Base {
public:
    virtual void UpdateAnimator() {
        Animator* a = this->animator.get();
        if (!a || !a->hasController()) return;
        SetIfPresent(*a, "InputHorizontal", this->input.x);
        SetIfPresent(*a, "InputVertical", this->input.z);
        SetIfPresent(*a, "InputMagnitude", glm::length(Vector3(this->input.x, 0, this->input.z)));
        SetBoolIfPresent(*a, "IsGrounded", this->isGrounded);
        SetBoolIfPresent(*a, "IsCrouching", this->isCrouching);
        SetBoolIfPresent(*a, "IsSprinting", this->isSprinting);
    }
    // Puts the input parameters back to rest (used when something else takes over).
    virtual void ResetInputAnimatorParameters() {
        Animator* a = this->animator.get();
        if (!a) return;
        SetFloatIfPresent(*a, "InputHorizontal", 0);
        SetFloatIfPresent(*a, "InputVertical", 0);
        SetFloatIfPresent(*a, "InputMagnitude", 0);
    }

protected:
    static void SetIfPresent(Animator& a, std::string_view name, float v) {
        SetFloatIfPresent(a, name, v);
    }
    static void SetFloatIfPresent(Animator& a, std::string_view name, float v) {
        int id = Animator::StringToHash(name);
        if (a.HasParameter(id)) a.SetFloat(id, v);
    }
    static void SetBoolIfPresent(Animator& a, std::string_view name, bool v) {
        int id = Animator::StringToHash(name);
        if (a.HasParameter(id)) a.SetBool(id, v);
    }
};

}  // namespace sawari
