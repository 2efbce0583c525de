#pragma once
#include "platform/math/Math.h"

namespace sawari {

// What the input handler drives on the character, whatever game layers sit in its class chain.
class ThirdPersonControl {
public:
    virtual ~ThirdPersonControl() = default;
    // Movement wish in the character's input space: x right, z forward, length 0..1.
    virtual void SetMoveInput(const Vector3& input) = 0;
    virtual void Sprint(bool value) = 0;
    virtual void Crouch() = 0;
    virtual void Jump() = 0;
    // Stops the character where it stands.
    virtual void Stop() = 0;
    // The heading the movement wish is read in (the camera's yaw); identity reads world axes.
    virtual void SetMoveReference(const Quaternion& /*yaw*/) {}
    virtual void Strafe(bool /*value*/) {}
    virtual void Walk(bool /*value*/) {}
    // Movement locked by a rider or an action: the basic actions are not taken either.
    virtual bool MovementLocked() const { return false; }
    // What actions ask of the character.
    virtual bool IsGrounded() const { return true; }
    virtual bool IsJumping() const { return false; }
    virtual bool IsRolling() const { return false; }
    virtual bool IsCrouching() const { return false; }
    virtual bool IsStrafing() const { return false; }
    virtual bool InCustomAction() const { return false; }
    // An action takes the character over (true) or hands it back (false).
    virtual void SetCustomAction(bool /*value*/) {}
};

}  // namespace sawari
