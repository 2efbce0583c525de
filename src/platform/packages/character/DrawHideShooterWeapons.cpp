/*
 * Binds the shared draw and hide logic to the shooter manager's left and right firearms, with its
 * own input and animator states.
 */
#include "platform/packages/character/DrawHideShooterWeapons.h"

#include "platform/core/GameObject.h"
#include "platform/packages/character/ShooterManager.h"

namespace sawari {

DrawHideShooterWeapons::DrawHideShooterWeapons() {
    drawHideInput = GenericInput("Alpha2", "DPadRight", "");
    drawState = "DrawFirearm";
    hideState = "HideFirearm";
}

void DrawHideShooterWeapons::Start() {
    DrawHideWeapons::Start();
    // A manager assigned beforehand is kept; the lookup only fills an unset reference.
    if (!shooterManager) shooterManager = GetComponent<ShooterManager>();
}

std::array<DrawHideWeapons::WeaponObjects, 2> DrawHideShooterWeapons::Weapons() const {
    ShooterManager* m = shooterManager.get();
    if (!m) return {};
    return Pair(m->leftWeapon.get(), m->rightWeapon.get());
}

}  // namespace sawari
