#pragma once
#include "platform/core/Object.h"

namespace sawari {

class GameObject;

// What one hit does to a damage receiver.
struct Damage {
    int damageValue = 0;         // health points
    bool activeRagdoll = false;  // the receiver should fall limp
    bool noReaction = false;     // apply the points without a hit reaction
    Ref<GameObject> sender;      // who dealt it; may be none
};

}  // namespace sawari
