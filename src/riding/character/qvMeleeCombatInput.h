#pragma once
#include "platform/packages/character/MeleeCombatInputLayer.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

// The melee input in the riding character's input chain.
class qvMeleeCombatInput : public MeleeCombatInputLayer<qvThirdPersonInput> {
public:
    // A melee manager added after start is still found.
    bool MeleeAttackConditions() override;

protected:
    // Nothing for a missing or dead character; movement only while not limp; then the strikes.
    void InputHandle() override;
};

}  // namespace sawari
