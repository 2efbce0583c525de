#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/packages/character/EquipSlot.h"

namespace sawari {

// A group of equipment slots (the right hand, the back) of which one is equipped at a time.
class EquipArea : public Behaviour {
public:
    // Tunables.
    std::vector<std::unique_ptr<EquipSlot>> equipSlots;

    // Called after an item has been put into one of the slots.
    std::function<void(EquipArea&, EquipSlot&)> onPickUpItemCallBack;
    // The equipped item changed: the one taken off, then the one put on.
    Event<EquipArea*, Item*> onUnequipItem;
    Event<EquipArea*, Item*> onEquipItem;

    EquipSlot& AddSlot();
    // Puts `item` into `slot` (replacing what was there); false when the slot refuses it.
    bool AddItemToSlot(EquipSlot& slot, Item& item);
    void RemoveItemOfSlot(EquipSlot& slot);
    // Every slot's copy of the item goes (the item itself left the inventory).
    void RemoveItem(const Item& item);

    // The slot in use; wraps around the valid slots.
    int indexOfEquippedItem() const { return index_; }
    void SetEquipSlot(int index);
    void NextEquipSlot();
    void PreviousEquipSlot();
    EquipSlot* currentEquippedSlot() const;
    Item* currentEquippedItem() const;

private:
    void Announce(Item* before);
    int index_ = 0;
};

}  // namespace sawari
