#pragma once
#include "platform/packages/character/DrawHideShooterWeapons.h"

namespace sawari {

class ComponentRegistry;

// The firearms' draw/hide for the riding character: while either rider gets the character on
// or off a vehicle the toggle is not taken.
class qvDrawHideShooterWeapons : public DrawHideShooterWeapons {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

protected:
    bool InputAllowed() const override;
};

}  // namespace sawari
