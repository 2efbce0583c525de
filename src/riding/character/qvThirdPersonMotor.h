#pragma once
#include "platform/packages/character/ThirdPersonMotorLayer.h"
#include "riding/character/qvCharacter.h"

namespace sawari {

class qvMotorcycleRiderLink;
class qvVehicleRiderLink;

// The motor that knows about the two riders: it leaves the capsule to whichever rides.
class qvThirdPersonMotor : public ThirdPersonMotorLayer<qvCharacter> {
public:
    void Start() override;

    bool IsVehicleRiderAvailable() const;
    bool IsVehicleRiderOnAction() const;
    // The kind of vehicle the car rider sits in (0, none, on foot).
    int RidingVehicleType() const;
    bool IsRiderAvailable() const;
    bool IsRiderOnAction() const;

    // The rider's capsule stays as the rider set it while riding.
    void ControlCapsuleHeight() override;

    // Damage for a fall from above `fallMinHeight` metres at `fallMinVerticalVelocity` m/s or
    // faster (negative: downward).
    virtual void TarnCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity);
    virtual void ResetStamina();
    // Turns at once to face `direction` flattened onto the ground (or keeps the forward).
    virtual void RotateToDirection(const Vector3& direction, bool immediate);
    // Room to stand up; while crouching only a forced check looks.
    virtual bool CanExitCrouch(bool checkByForce);
    using ThirdPersonMotorLayer<qvCharacter>::CanExitCrouch;

    Ref<qvVehicleRiderLink> tarnVehicleRider;  // found at start
    Ref<qvMotorcycleRiderLink> tarnRider;      // found at start
};

}  // namespace sawari
