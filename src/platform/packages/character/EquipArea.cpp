/*
 * Keeps a list of slots and an index to the one in use, and reports when the item there changes.
 * Each change records the equipped item first, alters the slot or index, then lets Announce
 * compare the two. Editing a slot that is not in use therefore raises no equip event.
 */
#include "platform/packages/character/EquipArea.h"

namespace sawari {

EquipSlot& EquipArea::AddSlot() {
    equipSlots.push_back(std::make_unique<EquipSlot>());
    return *equipSlots.back();
}

EquipSlot* EquipArea::currentEquippedSlot() const {
    if (index_ < 0 || index_ >= static_cast<int>(equipSlots.size())) return nullptr;
    return equipSlots[index_].get();
}

Item* EquipArea::currentEquippedItem() const {
    EquipSlot* s = currentEquippedSlot();
    // An invalid slot counts as empty even if it still holds an item.
    return s && s->isValid ? s->item() : nullptr;
}

void EquipArea::Announce(Item* before) {
    Item* now = currentEquippedItem();
    if (now == before) return;
    if (before) onUnequipItem.Invoke(this, before);
    if (now) onEquipItem.Invoke(this, now);
}

bool EquipArea::AddItemToSlot(EquipSlot& slot, Item& item) {
    if (!slot.Accepts(item)) return false;
    Item* before = currentEquippedItem();
    slot.AddItem(item);
    // The pick-up callback runs before the unequip and equip events.
    if (onPickUpItemCallBack) onPickUpItemCallBack(*this, slot);
    Announce(before);
    return true;
}

void EquipArea::RemoveItemOfSlot(EquipSlot& slot) {
    Item* before = currentEquippedItem();
    slot.RemoveItem();
    Announce(before);
}

void EquipArea::RemoveItem(const Item& item) {
    for (auto& s : equipSlots) {
        if (s->item() == &item) RemoveItemOfSlot(*s);
    }
}

void EquipArea::SetEquipSlot(int index) {
    int n = static_cast<int>(equipSlots.size());
    if (n == 0) return;
    Item* before = currentEquippedItem();
    // % keeps the sign in C++, hence the second step: index -1 of 4 slots gives (-1 + 4) % 4 = 3.
    index_ = ((index % n) + n) % n;
    Announce(before);
}

void EquipArea::NextEquipSlot() {
    int n = static_cast<int>(equipSlots.size());
    // The last step returns to the current slot, so a lone valid slot is chosen again. With no
    // slots the loop never runs and nothing is divided by zero.
    for (int step = 1; step <= n; ++step) {
        int i = (index_ + step) % n;
        if (equipSlots[i]->isValid) return SetEquipSlot(i);
    }
}

void EquipArea::PreviousEquipSlot() {
    int n = static_cast<int>(equipSlots.size());
    for (int step = 1; step <= n; ++step) {
        int i = ((index_ - step) % n + n) % n;
        if (equipSlots[i]->isValid) return SetEquipSlot(i);
    }
}

}  // namespace sawari
