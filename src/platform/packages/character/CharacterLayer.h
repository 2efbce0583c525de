#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sawari {

// The character's state flags and its animator, over a health model. A template so that game
// layers can sit between the package's layers.
template <class Base>
class CharacterLayer : public Base {
public:
    // Tunables.
    float maxStamina = 200;  // stamina points

    // Hooks.
    void Start() override {
        Base::Start();
        if (!animator) animator = this->template GetComponentInChildren<Animator>(true);
        currentStamina = maxStamina;
    }

    // State of the current layer 0 state as the animator plays it now.
    AnimatorStateInfo baseLayerInfo() const {
        Animator* a = animator.get();
        return a && a->hasController() ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    }

    // State.
    bool isGrounded = true;
    bool isCrouching = false;
    bool autoCrouch = false;  // crouched by a low ceiling
    bool isSprinting = false;
    bool isStrafing = false;
    bool isWalking = false;  // the walk modifier is held
    bool isJumping = false;
    bool isRolling = false;
    bool isSliding = false;
    bool customAction = false;  // an action animation owns the character
    bool ragdolled = false;
    // Locks the riders and actions set: no movement, no turning, the move speed kept.
    bool lockMovement = false;
    bool lockRotation = false;
    bool lockSpeed = false;
    bool disableCheckGround = false;  // the grounded flag stays as it was marked
    bool disableAnimations = false;   // the locomotion parameters are not written
    float currentStamina = 0;
    Vector3 input{0};  // movement wish, x right, z forward
    Ref<Animator> animator;
};

}  // namespace sawari
