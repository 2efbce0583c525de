#pragma once
// What the player can carry into a fight: a stick (lathi) in the left hand and a pistol in the
// right, both put away at first (the stick across the back, the pistol at the right hip).
#include "platform/core/Scene.h"

namespace sawari {

class Firearm;
class MeleeWeapon;

struct CharacterWeapons {
    MeleeWeapon* stick = nullptr;
    Firearm* pistol = nullptr;
};

// Gives a character made by CharacterTemplate its weapons and hands them to its managers.
// Alpha1 / D-pad left draws the stick, Alpha2 / D-pad right the pistol.
CharacterWeapons ArmCharacter(Scene& scene, GameObject& character);

}  // namespace sawari
