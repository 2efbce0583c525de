#pragma once
#include <vector>

#include "platform/packages/character/Item.h"

namespace sawari {

// A place in an equipment area that holds at most one item.
class EquipSlot : public Object {
public:
    bool isValid = true;              // false: the area skips it
    std::vector<ItemType> itemTypes;  // what it takes; empty takes anything

    bool Accepts(const Item& item) const;
    bool HasItem() const { return item_.get() != nullptr; }
    Item* item() const { return item_.get(); }
    void AddItem(Item& item) { item_ = &item; }
    void RemoveItem() { item_.reset(); }

private:
    Ref<Item> item_;
};

}  // namespace sawari
