/*
 * Puts melee weapons away when boarding begins and keeps strikes and draws locked until the rider
 * leaves or is interrupted. EnterEntry saves both locks before setting them, and RestoreMeleeLocks
 * puts the saved values back from either way out. The locksSaved_ flag pairs the two, so a restore
 * without a save does nothing.
 */
#include "riding/boarding/qvVehicleRiderMelee.h"

#include "platform/core/GameObject.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/MeleeManager.h"
#include "riding/character/qvMeleeCombatInput.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

Routine qvVehicleRiderMelee::StartRoutine() {
    co_await qvVehicleRider::StartRoutine();
    if (!IsAvailable()) co_return;
    meleeCombatInput = dynamic_cast<qvMeleeCombatInput*>(tpInput.get());
    meleeManager = GetComponent<MeleeManager>();
    drawHideMeleeWeapons = GetComponent<DrawHideMeleeWeapons>();
}

bool qvVehicleRiderMelee::HasWeapon() const {
    MeleeManager* m = meleeManager.get();
    return m && (MeleeManager::IsDrawn(m->leftWeapon.get()) ||
                 MeleeManager::IsDrawn(m->rightWeapon.get()));
}

void qvVehicleRiderMelee::EnterEntry() {
    qvVehicleRider::EnterEntry();
    // A refused entry leaves the rider on foot with its weapons and locks as they were.
    if (!Entering() || locksSaved_) return;
    DrawHideMeleeWeapons* dh = drawHideMeleeWeapons.get();
    if (dh && hideWeaponsWhenEnter && HasWeapon()) dh->ForceHideWeapons();
    if (qvMeleeCombatInput* in = meleeCombatInput.get()) {
        // Saved once per boarding: a second call while still entering would read the lock set here
        // as the old value, and leaving would then keep the character locked.
        oldLockMeleeInput = in->lockMeleeInput;
        in->SetLockMeleeInput(true);
    }
    if (dh) {
        oldLockDrawHideMeleeInput = dh->lockDrawHideInput;
        dh->SetLockDrawHideInput(true);
    }
    locksSaved_ = true;
}

void qvVehicleRiderMelee::RestoreMeleeLocks() {
    if (!locksSaved_) return;
    locksSaved_ = false;
    if (qvMeleeCombatInput* in = meleeCombatInput.get()) in->SetLockMeleeInput(oldLockMeleeInput);
    if (DrawHideMeleeWeapons* dh = drawHideMeleeWeapons.get())
        dh->SetLockDrawHideInput(oldLockDrawHideMeleeInput);
}

void qvVehicleRiderMelee::ExitActionState(bool byRagdoll) {
    qvVehicleRider::ExitActionState(byRagdoll);
    // Runs after the base step, so the saved locks have the last word over whatever that step
    // sets.
    RestoreMeleeLocks();
}

void qvVehicleRiderMelee::Interrupt() {
    qvVehicleRider::Interrupt();
    RestoreMeleeLocks();
}

}  // namespace sawari
