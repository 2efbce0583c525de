#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "riding/rider/qvMotorcycleRiderBasic.h"

namespace sawari {

class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// A rider who carries melee weapons: a hand that holds one stays off its grip, the feet stay
// on the pegs through an attack, and no hit makes the weapon recoil while riding.
class qvMotorcycleRiderMelee : public qvMotorcycleRiderBasic {
public:
    Ref<qvMeleeCombatInput> meleeCombatInput;        // the character's input when it is a melee one
    Ref<MeleeManager> meleeManager;                  // riding with this rider needs one
    Ref<DrawHideMeleeWeapons> drawHideMeleeWeapons;  // optional
    int32_t oldHitRecoilLayer = 0;

    void OnAnimatorIK(int layerIndex) override;
    // Either hand holds one, by the hand checks below (a subclass's included).
    bool HasWeapon() const override;
    bool HasLeftHandWeapon() const override;
    bool HasRightHandWeapon() const override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;

protected:
    Routine StartRoutine() override;
    // Feet on the pegs: the throttle is pushed or the character's current state is an attack.
    bool FeetOnPegs() const;

private:
    bool recoilSaved_ = false;  // oldHitRecoilLayer holds the manager's value from this ride
};

}  // namespace sawari
