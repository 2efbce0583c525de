#pragma once
#include "platform/packages/character/ShooterMeleeInputLayer.h"
#include "riding/character/qvMeleeCombatInput.h"

namespace sawari {

class ComponentRegistry;

// The shooter input in the riding character's input chain. While either rider has the
// character on a vehicle, aiming leaves the view to the vehicle's camera and the facing to
// the seat.
class qvShooterMeleeInput : public ShooterMeleeInputLayer<qvMeleeCombatInput> {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

protected:
    bool AimTakesCameraAndFacing() const override;
};

}  // namespace sawari
