#pragma once
#include <algorithm>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/packages/character/LocomotionGait.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

// Feeds the character's animator from its state. Parameters the controller lacks are skipped.
template <class Base>
class ThirdPersonAnimatorLayer : public Base {
public:
    // Tunables.
    LocomotionGait gait;
    float groundSpeedSmoothing = 0.1f;  // s: physics jitter and sudden stops ease the blend

    virtual void UpdateAnimator() {
        Animator* a = this->animator.get();
        if (!a || !a->hasController() || this->disableAnimations) return;
        // Free movement plays forward locomotion at the input's strength; strafing reads the
        // input in the character's own frame.
        Vector3 local = this->isStrafing
                            ? Quat::Inverse(this->transform().rotation()) * this->WishDirection()
                            : Vector3(0, 0, glm::length(this->WishDirection()));
        // The stride follows how fast the body really goes over the ground, not the stick.
        float dt = Time::deltaTime();
        float k = groundSpeedSmoothing > 0 ? std::min(1.0f, dt / groundSpeedSmoothing) : 1.0f;
        groundSpeed_ += (GroundSpeed() - groundSpeed_) * k;
        GaitPace pace = gait.Pace(groundSpeed_, this->isCrouching);
        SetFloatIfPresent(*a, "InputHorizontal", local.x);
        SetFloatIfPresent(*a, "InputVertical", local.z);
        SetFloatIfPresent(*a, "InputMagnitude", pace.blend);
        SetFloatIfPresent(*a, "LocomotionRate", pace.rate);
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
    // m/s along the ground: the body's own velocity when physics moves it.
    float GroundSpeed() const {
        Vector3 v = this->velocity;
        if (Rigidbody* rb = this->_rigidbody.get(); rb && !rb->isKinematic) v = rb->velocity();
        return glm::length(Vector3(v.x, 0, v.z));
    }
    // Puts the input parameters back to rest (used when something else takes over).
    virtual void ResetInputAnimatorParameters() {
        groundSpeed_ = 0;
        Animator* a = this->animator.get();
        if (!a) return;
        SetFloatIfPresent(*a, "InputHorizontal", 0);
        SetFloatIfPresent(*a, "InputVertical", 0);
        SetFloatIfPresent(*a, "InputMagnitude", 0);
    }

protected:
    float groundSpeed_ = 0;  // m/s, smoothed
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
