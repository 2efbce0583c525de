#pragma once
#include "platform/packages/character/ShooterMeleeInputLayer.h"
#include "riding/character/qvMeleeCombatInput.h"

namespace sawari {

// The shooter input in the riding character's input chain. While either rider has the
// character on a vehicle, aiming leaves the view to the vehicle's camera and the facing to
// the seat.
class qvShooterMeleeInput : public ShooterMeleeInputLayer<qvMeleeCombatInput> {
protected:
    bool AimTakesCameraAndFacing() const override;
};

}  // namespace sawari
