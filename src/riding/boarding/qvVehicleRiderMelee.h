#pragma once
#include "platform/core/Object.h"
#include "riding/boarding/qvVehicleRider.h"

namespace sawari {

class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// A seated rider who may carry melee weapons: a drawn one is put away on getting in, and no
// strike or draw is taken from the seat. The locks are given back as they were on leaving.
class qvVehicleRiderMelee : public qvVehicleRider {
public:
    bool hideWeaponsWhenEnter = true;
    Ref<qvMeleeCombatInput> meleeCombatInput;  // the character's input when it is a melee one
    Ref<MeleeManager> meleeManager;
    Ref<DrawHideMeleeWeapons> drawHideMeleeWeapons;
    bool oldLockMeleeInput = false, oldLockDrawHideMeleeInput = false;

    bool HasWeapon() const override;
    void EnterEntry() override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;

protected:
    Routine StartRoutine() override;
    // The entry began: the rider is on its way into the seat.
    bool Entering() const { return VehicleRiderState() == VehicleRidingState::Enter; }

private:
    void RestoreMeleeLocks();
    bool locksSaved_ = false;
};

}  // namespace sawari
