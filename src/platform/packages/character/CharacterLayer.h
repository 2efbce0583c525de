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

    // State.
    bool isGrounded = true;
    bool isCrouching = false;
    bool isSprinting = false;
    bool isJumping = false;
    bool isRolling = false;
    bool isSliding = false;
    bool customAction = false;  // an action animation owns the character
    bool ragdolled = false;
    float currentStamina = 0;
    Vector3 input{0};  // movement wish, x right, z forward
    Ref<Animator> animator;
};

}  // namespace sawari
