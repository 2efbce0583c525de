#pragma once
#include "platform/packages/character/ThirdPersonControl.h"

namespace sawari {

// The top of the character chain: the actions the input asks for, and the update order.
template <class Base>
class ThirdPersonControllerLayer : public Base, public ThirdPersonControl {
public:
    // Hooks.
    void Update() override {
        Base::Update();
        this->UpdateMotor();
        this->UpdateAnimator();
    }

    // Operations (what the input handler drives).
    void SetMoveInput(const Vector3& v) override { this->input = v; }
    void Sprint(bool value) override {
        this->isSprinting = value && !this->isCrouching && this->isGrounded;
    }
    void Crouch() override {
        if (!this->isGrounded || this->customAction) return;
        this->isCrouching = !this->isCrouching;
        if (this->isCrouching) this->isSprinting = false;
    }
    void Jump() override {
        if (!this->isGrounded || this->customAction || this->isCrouching) return;
        this->isJumping = true;
    }
    void Stop() override { Base::Stop(); }
};

}  // namespace sawari
