#pragma once
// The package's own shooter input: the shooter layer over the melee layer over the input.
#include "platform/packages/character/MeleeCombatInput.h"
#include "platform/packages/character/ShooterMeleeInputLayer.h"

namespace sawari {

class ShooterMeleeInput : public ShooterMeleeInputLayer<MeleeCombatInput> {};

}  // namespace sawari
