/*
 * Checks an item against a slot's validity and type list; an invalid slot refuses everything.
 */
#include "platform/packages/character/EquipSlot.h"

#include <algorithm>

namespace sawari {

bool EquipSlot::Accepts(const Item& item) const {
    return isValid && (itemTypes.empty() ||
                       std::find(itemTypes.begin(), itemTypes.end(), item.type) != itemTypes.end());
}

}  // namespace sawari
