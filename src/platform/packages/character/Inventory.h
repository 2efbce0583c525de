#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/packages/character/EquipArea.h"
#include "platform/packages/character/GenericInput.h"
#include "platform/packages/character/Item.h"

namespace sawari {

// What the character carries, and the equipment areas (found among its children) that put
// weapons into its hands. Equipping an item whose object holds a melee weapon or a firearm
// hands that weapon to the weapon manager on the same object.
class Inventory : public Behaviour {
public:
    // Tunables.
    GenericInput openInventoryInput{"I", "Back", ""};

    // Events.
    Event<bool> onOpenCloseInventory;  // true: opened

    // Hooks.
    void Start() override;
    void Update() override;

    // Operations.
    Item& AddItem(int id, std::string name, ItemType type, int amount = 1);
    Item* FindItem(int id) const;
    // Takes the item out of every area and drops it.
    void DestroyItem(Item& item);
    size_t itemCount() const { return items_.size(); }
    const std::vector<Ref<EquipArea>>& equipAreas() const { return areas_; }
    bool isOpen() const { return isOpen_; }
    void SetOpen(bool open);
    bool lockInventoryInput = false;

private:
    void OnEquip(EquipArea* area, Item* item);
    void OnUnequip(EquipArea* area, Item* item);
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<Ref<EquipArea>> areas_;
    bool isOpen_ = false;
};

}  // namespace sawari
