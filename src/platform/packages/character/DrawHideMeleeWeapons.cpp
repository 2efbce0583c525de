/*
 * Supplies the draw and hide logic of DrawHideWeapons with the melee manager's two weapons, an
 * input binding and animator state names.
 */
#include "platform/packages/character/DrawHideMeleeWeapons.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/MeleeManager.h"

namespace sawari {

DrawHideMeleeWeapons::DrawHideMeleeWeapons() {
    drawHideInput = GenericInput("Alpha1", "DPadLeft", "");
    drawState = "DrawMelee";
    hideState = "HideMelee";
}

void DrawHideMeleeWeapons::Start() {
    DrawHideWeapons::Start();
    if (!meleeManager) meleeManager = GetComponent<MeleeManager>();
}

std::array<DrawHideWeapons::WeaponObjects, 2> DrawHideMeleeWeapons::Weapons() const {
    MeleeManager* m = meleeManager.get();
    // With no manager both entries are empty, so hasWeapons and isDrawn are false and the toggle
    // does nothing.
    if (!m) return {};
    return Pair(m->leftWeapon.get(), m->rightWeapon.get());
}

void DrawHideMeleeWeapons::RegisterFields(ComponentRegistry& r) {
    AddFields(r.Register<DrawHideMeleeWeapons>("DrawHideMeleeWeapons").As<DrawHideWeapons>());
}

}  // namespace sawari
