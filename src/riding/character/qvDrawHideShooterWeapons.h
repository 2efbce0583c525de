#pragma once
#include "platform/packages/character/DrawHideShooterWeapons.h"

namespace sawari {

// The firearms' draw/hide for the riding character: while either rider gets the character on
// or off a vehicle the toggle is not taken.
class qvDrawHideShooterWeapons : public DrawHideShooterWeapons {
protected:
    bool InputAllowed() const override;
};

}  // namespace sawari
