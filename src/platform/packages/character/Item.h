#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace sawari {

enum class ItemType { MeleeWeapon, Shooter, Throwable, Consumable, Ammo, Other };

// One thing the character carries. The inventory owns it; slots and weapons point at it.
class Item : public Object {
public:
    int id = 0;  // items with one id are the same kind of thing
    std::string name;
    ItemType type = ItemType::Other;
    int amount = 1;
    // The object in the scene the item stands for (a weapon in the hand), shown while equipped.
    Ref<GameObject> equipObject;
};

}  // namespace sawari
