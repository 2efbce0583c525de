#pragma once
#include <string>

#include "platform/math/Math.h"

namespace sawari {

// How the shooter's hand goals are shifted in one way of holding a gun ("Standing",
// "StandingAiming", "CarRiding" …): offsets in the character's own frame.
struct IKAdjustState {
    std::string name;
    Vector3 weaponHandOffset{0};   // m, the hand on the trigger
    Vector3 supportHandOffset{0};  // m, the free hand on the grip
};

}  // namespace sawari
