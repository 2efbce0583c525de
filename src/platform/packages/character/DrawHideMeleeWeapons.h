#pragma once
#include "platform/packages/character/DrawHideWeapons.h"

namespace sawari {

class ComponentRegistry;

class MeleeManager;

// Draws and hides the melee manager's weapons (on the same object).
class DrawHideMeleeWeapons : public DrawHideWeapons {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    DrawHideMeleeWeapons();
    void Start() override;

    Ref<MeleeManager> meleeManager;  // found at start when unset

protected:
    std::array<WeaponObjects, 2> Weapons() const override;
};

}  // namespace sawari
