#pragma once
#include "platform/packages/character/DrawHideWeapons.h"

namespace sawari {

class ShooterManager;

// Draws and hides the shooter manager's firearms (on the same object).
class DrawHideShooterWeapons : public DrawHideWeapons {
public:
    DrawHideShooterWeapons();
    void Start() override;

    Ref<ShooterManager> shooterManager;  // found at start when unset

protected:
    std::array<WeaponObjects, 2> Weapons() const override;
};

}  // namespace sawari
