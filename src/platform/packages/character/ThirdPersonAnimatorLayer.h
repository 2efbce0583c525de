#pragma once
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"

namespace sawari {

// Feeds the character's animator from its state. Parameters the controller lacks are skipped.
template <class Base>
class ThirdPersonAnimatorLayer : public Base {
public:
    virtual void UpdateAnimator() {
        Animator* a = this->animator.get();
        if (!a || !a->hasController() || this->disableAnimations) return;
        // Free movement plays forward locomotion at the input's strength; strafing reads the
        // input in the character's own frame.
        Vector3 local = this->isStrafing
                            ? Quat::Inverse(this->transform().rotation()) * this->WishDirection()
                            : Vector3(0, 0, glm::length(this->WishDirection()));
        float magnitude = glm::length(Vector3(this->input.x, 0, this->input.z));
        if (magnitude > 1) magnitude = 1;
        float pace =
            this->isSprinting ? 1.5f : (this->isWalking || magnitude < 0.55f ? 0.5f : 1.0f);
        SetFloatIfPresent(*a, "InputHorizontal", local.x);
        SetFloatIfPresent(*a, "InputVertical", local.z);
        SetFloatIfPresent(*a, "InputMagnitude", magnitude > 0.05f ? pace : 0.0f);
        SetFloatIfPresent(*a, "GroundDistance", this->groundDistance);
        SetFloatIfPresent(*a, "VerticalVelocity", this->verticalVelocity);
        SetBoolIfPresent(*a, "IsGrounded", this->isGrounded);
        SetBoolIfPresent(*a, "IsCrouching", this->isCrouching);
        SetBoolIfPresent(*a, "IsSprinting", this->isSprinting);
        SetBoolIfPresent(*a, "IsStrafing", this->isStrafing);
    }
    // Whether the state any layer plays now (or fades into) carries `tag`.
    bool IsAnimatorTag(std::string_view tag) const {
        Animator* a = this->animator.get();
        if (!a || !a->hasController()) return false;
        for (int layer = 0; layer < a->layerCount(); ++layer) {
            if (a->GetCurrentAnimatorStateInfo(layer).IsTag(tag)) return true;
            if (a->IsInTransition(layer) && a->GetNextAnimatorStateInfo(layer).IsTag(tag))
                return true;
        }
        return false;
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
