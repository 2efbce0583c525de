/*
 * Turns the input handler's requests into flags and a movement wish that the motor layer below
 * reads when it next runs, so most calls here move nothing themselves. The motor runs from the
 * physics step or from the frame update, depending on whether the character has a physics capsule.
 * Crouch and jump are refused in the air and during a custom action.
 */
#pragma once
#include "platform/packages/character/ThirdPersonControl.h"

namespace sawari {

// The top of the character chain: the actions the input asks for, and the update order.
template <class Base>
class ThirdPersonControllerLayer : public Base, public ThirdPersonControl {
public:
    // Hooks.
    void FixedUpdate() override {
        if (this->UsesPhysics()) this->UpdateMotor();
    }
    void Update() override {
        Base::Update();
        // The opposite test to the one in FixedUpdate, so the motor has one driver at a time and a
        // character is not moved twice.
        if (!this->UsesPhysics()) this->UpdateMotor();
        this->AutoCrouch();
        this->UpdateAnimator();
    }

    // Operations (what the input handler drives).
    void SetMoveInput(const Vector3& v) override { this->input = v; }
    void SetMoveReference(const Quaternion& yaw) override { this->moveReference = yaw; }
    void Sprint(bool value) override {
        // An empty stamina bar blocks a new sprint; one already running is ended by ControlStamina
        // when the bar reaches zero.
        bool can = !this->isCrouching && this->isGrounded && this->currentStamina > 0;
        // Sprint holds in the air once started; it only starts on the ground.
        this->isSprinting = value && (can || (this->isSprinting && !this->isCrouching));
    }
    void Strafe(bool value) override { this->isStrafing = value; }
    void Walk(bool value) override { this->isWalking = value; }
    bool MovementLocked() const override { return this->lockMovement; }
    bool IsGrounded() const override { return this->isGrounded; }
    bool IsJumping() const override { return this->isJumping; }
    bool IsRolling() const override { return this->isRolling; }
    bool IsCrouching() const override { return this->isCrouching; }
    bool IsStrafing() const override { return this->isStrafing; }
    bool InCustomAction() const override { return this->customAction; }
    void SetCustomAction(bool value) override {
        this->customAction = value;
        if (value) this->Stop();
    }
    virtual void Crouch() override {
        if (!this->isGrounded || this->customAction) return;
        if (this->isCrouching) {
            // With the default sizes the capsule is 1.8 m standing and 1.08 m crouched, so 0.72 m
            // of headroom is asked for; without it the character stays down.
            if (this->CanExitCrouch()) this->isCrouching = false;
        } else {
            this->isCrouching = true;
            this->isSprinting = false;
        }
    }
    void Jump() override {
        if (!this->isGrounded || this->customAction || this->isCrouching || this->lockMovement)
            return;
        this->RequestJump();
    }
    // Overrides both the motor's Stop and the interface's; the qualified call keeps it from
    // calling itself.
    void Stop() override { Base::Stop(); }
};

}  // namespace sawari
