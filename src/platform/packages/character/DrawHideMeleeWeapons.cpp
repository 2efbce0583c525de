#include "platform/packages/character/DrawHideMeleeWeapons.h"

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
    std::array<WeaponObjects, 2> out{};
    MeleeManager* m = meleeManager.get();
    if (!m) return out;
    int i = 0;
    for (MeleeWeapon* w : {m->leftWeapon.get(), m->rightWeapon.get()}) {
        if (w) out[i] = {&w->gameObject(), w->holster.get()};
        ++i;
    }
    return out;
}

}  // namespace sawari
