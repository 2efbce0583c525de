#pragma once
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace sawari {

// Moves the character from its input. Movement is kinematic on the transform until the
// physics capsule arrives; every step is a virtual hook the game layers may override.
template <class Base>
class ThirdPersonMotorLayer : public Base {
public:
    // Tunables.
    float walkSpeed = 2;     // m/s
    float runningSpeed = 4;  // m/s
    float sprintSpeed = 6;   // m/s

    // Runs every update from the controller.
    virtual void UpdateMotor() {
        CheckGround();
        ControlCapsuleHeight();
        MoveCharacter(Time::deltaTime());
    }
    virtual void CheckGround() {}
    virtual void ControlCapsuleHeight() {}
    virtual void MoveCharacter(float dt) {
        if (this->customAction || this->ragdolled) return;
        float speed = this->isSprinting ? sprintSpeed : runningSpeed;
        Vector3 flat(this->input.x, 0, this->input.z);
        float length = glm::length(flat);
        if (length > 1) flat /= length;
        moveDirection = this->transform().rotation() * flat;
        velocity = moveDirection * speed;
        this->transform().SetPosition(this->transform().position() + velocity * dt);
    }
    // Stops at once: no input, no velocity, no sprint.
    virtual void Stop() {
        this->input = Vector3(0);
        this->isSprinting = false;
        velocity = Vector3(0);
        moveDirection = Vector3(0);
    }

    // State.
    Vector3 velocity{0};       // m/s, world
    Vector3 moveDirection{0};  // world, length 0..1
};

}  // namespace sawari
