/*
 * Lets the character's state decide which inputs are read, and looks up the melee manager when an
 * attack is checked.
 */
#include "riding/character/qvMeleeCombatInput.h"

#include "riding/character/qvThirdPersonController.h"

namespace sawari {

void qvMeleeCombatInput::InputHandle() {
    qvThirdPersonController* c = cc();
    if (!c || c->isDead()) return;
    if (!c->ragdolled) LocomotionInput();
    MeleeInput();
}

bool qvMeleeCombatInput::MeleeAttackConditions() {
    // Searched on each check until one is found.
    if (!meleeManager) meleeManager = GetComponent<MeleeManager>();
    return MeleeCombatInputLayer<qvThirdPersonInput>::MeleeAttackConditions();
}

}  // namespace sawari
