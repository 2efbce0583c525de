#pragma once
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/GroundProbe.h"
#include "platform/packages/character/Ragdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

// Moves the character from its input. With a rigid body and a capsule on the object the
// character is a physics capsule moved by velocity every physics step (ground found by a
// sphere cast, slopes up to a limit, steps up to a height, jumps and falls under gravity);
// without them it slides kinematically on its transform. Every step is a virtual hook the game
// layers may override.
template <class Base>
class ThirdPersonMotorLayer : public Base {
public:
    // Tunables.
    float walkSpeed = 2;              // m/s with the walk modifier or a half-pushed stick
    float runningSpeed = 4;           // m/s
    float sprintSpeed = 6;            // m/s
    float crouchSpeed = 1.5f;         // m/s
    float strafeSpeed = 3;            // m/s while strafing
    float groundAcceleration = 30;    // m/s² toward the wished velocity on the ground
    float airAcceleration = 5;        // m/s² of control while in the air
    float jumpHeight = 1.0f;          // m the feet rise
    float turnSpeed = 600;            // degrees per second toward the move direction
    float slopeLimit = 45;            // degrees: steeper ground is not stood on
    float stepHeight = 0.4f;          // m: higher steps block
    float groundMinDistance = 0.05f;  // m: closer ground is stood on
    float groundMaxDistance = 0.35f;  // m: a standing character follows the ground this far down
    float crouchHeightFactor = 0.6f;  // crouched capsule height over the standing one
    float headDetect = 0.95f;         // m above the crouched capsule's top that a stand-up needs
    int32_t groundLayer = 1;          // layer mask of walkable ground
    int32_t autoCrouchLayer = 1;      // layer mask of ceilings that keep the character crouched
    float sprintStamina = 30;         // stamina per second of sprint
    float staminaRecovery = 20;       // stamina per second
    float rollStamina = 25;           // stamina per roll
    float fallDamage = 10;            // health points per metre of fall beyond the safe height

    // Hooks.
    void Start() override {
        Base::Start();
        if (!_rigidbody) _rigidbody = this->template GetComponent<Rigidbody>();
        if (!_capsuleCollider) _capsuleCollider = this->template GetComponent<CapsuleCollider>();
        if (CapsuleCollider* c = _capsuleCollider.get()) {
            colliderCenterDefault = c->center();
            colliderHeightDefault = c->height();
            colliderRadiusDefault = c->radius();
        }
        if (Rigidbody* rb = _rigidbody.get())
            rb->constraints = RigidbodyConstraints::FreezeRotation;
        heightReached = this->transform().position().y;
        if (Ragdoll* r = this->template GetComponent<Ragdoll>()) {
            r->onActiveRagdoll.RemoveListener(this, &ThirdPersonMotorLayer::OnRagdollActivated);
            r->onActiveRagdoll.AddListener(this, &ThirdPersonMotorLayer::OnRagdollActivated);
            r->onGetUp.RemoveListener(this, &ThirdPersonMotorLayer::OnRagdollGetUp);
            r->onGetUp.AddListener(this, &ThirdPersonMotorLayer::OnRagdollGetUp);
        }
    }

    void OnRagdollActivated() {
        this->ragdolled = true;
        this->isGrounded = false;
        this->input = Vec3::zero;
    }
    void OnRagdollGetUp() {
        this->ragdolled = false;
        this->isGrounded = true;
        heightReached = this->transform().position().y;
    }

    // Physics capsule or kinematic transform.
    bool UsesPhysics() const { return _rigidbody && _capsuleCollider; }

    // Runs every physics step (physics capsule) or every frame (kinematic).
    virtual void UpdateMotor() {
        float dt = UsesPhysics() ? Time::fixedDeltaTime() : Time::deltaTime();
        CheckGround();
        ControlCapsuleHeight();
        if (UsesPhysics()) {
            ControlLocomotion(dt);
            ControlJump();
            ControlRotation(dt);
        } else {
            MoveCharacter(dt);
        }
        ControlStamina(dt);
    }

    virtual void CheckGround() {
        if (this->disableCheckGround || !UsesPhysics() || _rigidbody->isKinematic) return;
        if (jumpTimer_ > 0) jumpTimer_ -= Time::fixedDeltaTime();
        Vector3 feet = this->transform().position();
        ground = ProbeGround(feet, _capsuleCollider->radius(), groundLayer);
        groundDistance = ground.distance;
        bool was = this->isGrounded;
        float reach = (was && jumpTimer_ <= 0) ? groundMaxDistance : groundMinDistance;
        bool now =
            ground.hit && groundDistance <= reach && ground.angle <= slopeLimit && jumpTimer_ <= 0;
        if (!now) heightReached = std::max(heightReached, feet.y);
        if (now && !was) {
            this->isJumping = false;
            OnLand(heightReached - feet.y);
        }
        if (now) heightReached = feet.y;
        this->isGrounded = now;
    }

    // The capsule's height and centre for standing or crouching.
    virtual void ControlCapsuleHeight() {
        CapsuleCollider* c = _capsuleCollider.get();
        if (!c || colliderHeightDefault <= 0) return;
        float f = this->isCrouching ? crouchHeightFactor : 1.0f;
        c->SetHeight(colliderHeightDefault * f);
        c->SetCenter(
            Vector3(colliderCenterDefault.x, colliderCenterDefault.y * f, colliderCenterDefault.z));
    }

    // Velocity toward the wish: along the ground when standing, a little air control otherwise.
    virtual void ControlLocomotion(float dt) {
        Rigidbody* rb = _rigidbody.get();
        if (this->lockMovement || this->customAction || this->ragdolled || !rb || rb->isKinematic)
            return;
        Vector3 wish = WishDirection();
        if (!this->lockSpeed) moveSpeed = TargetSpeed(glm::length(wish));
        Vector3 target = (glm::length(wish) > 1e-4f ? wish / glm::length(wish) : Vec3::zero) *
                         moveSpeed * std::min(1.0f, glm::length(wish) * 2);
        Vector3 v = rb->velocity();
        if (this->isGrounded) {
            float rise = glm::length(wish) > 0.1f
                             ? FindStepUp(this->transform().position(), Vec3::Normalize(wish),
                                          _capsuleCollider->radius(), _capsuleCollider->height(),
                                          stepHeight, groundLayer)
                             : -1.0f;
            if (rise > 0) {
                // Up and onto the step, so the next ground check finds its top underfoot.
                rb->MovePosition(this->transform().position() + Vec3::up * rise +
                                 Vec3::Normalize(wish) * 0.2f);
                stepTimer_ = 0.1f;
            }
            if (stepTimer_ > 0) stepTimer_ -= dt;
            Vector3 along = Vec3::ProjectOnPlane(target, ground.normal);
            if (Vec3::Magnitude(along) > 1e-4f)
                along = Vec3::Normalize(along) * Vec3::Magnitude(target);
            Vector3 flat = Vec3::MoveTowards(Vector3(v.x, 0, v.z), Vector3(along.x, 0, along.z),
                                             groundAcceleration * dt);
            // Up or down the slope with the walk, and pulled onto the ground it follows.
            float snap = groundDistance > 0.005f && stepTimer_ <= 0
                             ? std::min(groundDistance / dt, 6.0f)
                             : 0.0f;
            v = Vector3(flat.x, along.y - snap, flat.z);
        } else {
            if (ground.hit && ground.angle > slopeLimit && groundDistance < stepHeight) {
                // Too steep: no walking up it.
                Vector3 downhill = Vec3::Normalize(Vector3(ground.normal.x, 0, ground.normal.z));
                float into = Vec3::Dot(target, downhill);
                if (into < 0) target -= downhill * into;
            }
            Vector3 flat = Vec3::MoveTowards(Vector3(v.x, 0, v.z), Vector3(target.x, 0, target.z),
                                             airAcceleration * dt);
            v = Vector3(flat.x, v.y, flat.z);
        }
        rb->SetVelocity(v);
        velocity = v;
        verticalVelocity = v.y;
        moveDirection = wish;
    }

    virtual void ControlJump() {
        Rigidbody* rb = _rigidbody.get();
        if (!jumpRequested_ || !rb) return;
        jumpRequested_ = false;
        if (!this->isGrounded || this->lockMovement || rb->isKinematic) {
            this->isJumping = false;
            return;
        }
        Vector3 v = rb->velocity();
        v.y = std::sqrt(2 * 9.81f * jumpHeight);
        rb->SetVelocity(v);
        verticalVelocity = v.y;
        this->isGrounded = false;
        jumpTimer_ = 0.2f;  // s the ground check leaves a fresh jump alone
    }

    // Toward the move direction, or along the camera while strafing.
    virtual void ControlRotation(float dt) {
        if (this->lockRotation || this->lockMovement || this->customAction || this->ragdolled)
            return;
        Vector3 wish = WishDirection();
        Quaternion current = this->transform().rotation();
        Quaternion target = current;
        if (this->isStrafing) {
            target = moveReference;
        } else if (glm::length(wish) > 0.1f) {
            target = Quat::LookRotation(Vector3(wish.x, 0, wish.z), Vec3::up);
        } else {
            return;
        }
        Quaternion q = Quat::RotateTowards(current, target, turnSpeed * dt);
        Rigidbody* rb = _rigidbody.get();
        if (rb && !rb->isKinematic) {
            rb->MoveRotation(q);
        } else {
            this->transform().SetRotation(q);
        }
    }

    virtual void ControlStamina(float dt) {
        if (this->isSprinting && glm::length(this->input) > 0.1f) {
            this->currentStamina = std::max(0.0f, this->currentStamina - sprintStamina * dt);
            if (this->currentStamina <= 0) this->isSprinting = false;
        } else {
            this->currentStamina =
                std::min(this->maxStamina, this->currentStamina + staminaRecovery * dt);
        }
    }

    // The kinematic walk of a character without a physics capsule.
    virtual void MoveCharacter(float dt) {
        if (this->customAction || this->ragdolled || this->lockMovement) return;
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
        if (Rigidbody* rb = _rigidbody.get(); rb && !rb->isKinematic) rb->SetVelocity(Vec3::zero);
    }

    // The input turned into a world direction by the camera's heading (length 0..1).
    Vector3 WishDirection() const {
        Vector3 flat(this->input.x, 0, this->input.z);
        float length = glm::length(flat);
        if (length > 1) flat /= length;
        return moveReference * flat;
    }

    float TargetSpeed(float inputMagnitude) const {
        if (this->isCrouching) return crouchSpeed;
        if (this->isStrafing) return this->isSprinting ? runningSpeed : strafeSpeed;
        if (this->isSprinting) return sprintSpeed;
        if (this->isWalking || inputMagnitude < 0.55f) return walkSpeed;
        return runningSpeed;
    }

    // Asks for a jump at the next physics step.
    void RequestJump() {
        this->isJumping = true;
        jumpRequested_ = true;
        if (!UsesPhysics()) this->isJumping = false;
    }

    // Room above the crouched capsule to stand up.
    bool CanExitCrouch() const {
        CapsuleCollider* c = _capsuleCollider.get();
        if (!c) return true;
        float r = c->radius();
        float crouchedTop = colliderHeightDefault * crouchHeightFactor;
        Vector3 from = this->transform().position() + Vec3::up * (crouchedTop - r);
        float need = colliderHeightDefault - crouchedTop;
        return HeadRoom(from, r, std::max(need, headDetect - r), autoCrouchLayer);
    }

    // A low ceiling over a crouched character keeps it crouched.
    virtual void AutoCrouch() {
        if (this->isCrouching && !CanExitCrouch()) {
            this->autoCrouch = true;
        } else {
            this->autoCrouch = false;
        }
    }

    // State.
    Vector3 velocity{0};         // m/s, world
    Vector3 moveDirection{0};    // world, length 0..1
    float verticalVelocity = 0;  // m/s, up positive
    float moveSpeed = 0;         // m/s being aimed at
    float groundDistance = 0;    // m
    float heightReached = 0;     // m, highest feet height since last standing
    GroundProbe ground;
    Quaternion moveReference{1, 0, 0, 0};  // heading the input is read in (the camera's yaw)
    Ref<Rigidbody> _rigidbody;
    Ref<CapsuleCollider> _capsuleCollider;
    Vector3 colliderCenterDefault{0, 0.9f, 0};
    float colliderHeightDefault = 1.8f;
    float colliderRadiusDefault = 0.3f;

protected:
    // Landed after falling `height` metres.
    virtual void OnLand(float /*height*/) {}

private:
    float jumpTimer_ = 0;
    float stepTimer_ = 0;  // s after a step up during which the ground does not pull down
    bool jumpRequested_ = false;
};

}  // namespace sawari
