/*
 * Start hooks the control to its area's pick-up callback and to the open/close event of an
 * inventory found through its parents. From then on a pick-up into one slot empties the area's
 * other slots that hold the same id.
 */
#include "riding/character/qvEquipAreaControl.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Inventory.h"

namespace sawari {

void qvEquipAreaControl::Start() {
    if (EquipArea* a = area.get()) {
        // The area may outlive this control: the callback checks it is still there.
        Ref<qvEquipAreaControl> self(this);
        a->onPickUpItemCallBack = [self](EquipArea& at, EquipSlot& slot) {
            if (qvEquipAreaControl* c = self.get()) c->OnPickUpItemCallBack(at, slot);
        };
    }
    if (Inventory* inventory = GetComponentInParent<Inventory>()) {
        // Removing first keeps a repeated Start from subscribing OnOpen twice.
        inventory->onOpenCloseInventory.RemoveListener(this, &qvEquipAreaControl::OnOpen);
        inventory->onOpenCloseInventory.AddListener(this, &qvEquipAreaControl::OnOpen);
    }
}

void qvEquipAreaControl::OnPickUpItemCallBack(EquipArea& at, EquipSlot& slot) {
    Item* picked = slot.item();
    if (!picked) return;
    // Matches are collected first, so RemoveItemOfSlot is not called while equipSlots is being
    // walked.
    std::vector<EquipSlot*> same;
    for (auto& s : at.equipSlots) {
        if (s.get() != &slot && s->HasItem() && s->item()->id == picked->id)
            same.push_back(s.get());
    }
    for (EquipSlot* s : same) at.RemoveItemOfSlot(*s);
}

}  // namespace sawari
