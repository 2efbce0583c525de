#pragma once
#include "platform/core/Component.h"
#include "platform/packages/character/EquipArea.h"

namespace sawari {

class Inventory;

// Keeps an item in at most one slot of its equipment area: picking it into a slot takes the
// same item (by id) out of the area's other slots.
class qvEquipAreaControl : public Behaviour {
public:
    Ref<EquipArea> area;

    void Start() override;

    // The inventory opened (true) or closed; a hook for subclasses.
    virtual void OnOpen(bool /*value*/) {}
    virtual void OnPickUpItemCallBack(EquipArea& area, EquipSlot& slot);
};

}  // namespace sawari
