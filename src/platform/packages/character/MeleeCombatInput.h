#pragma once
// The package's own melee input: the melee layer straight over the input.
#include "platform/packages/character/MeleeCombatInputLayer.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace sawari {

class MeleeCombatInput : public MeleeCombatInputLayer<ThirdPersonInput> {};

}  // namespace sawari
