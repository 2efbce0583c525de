/*
 * Owns the carried items and turns the equip events of the child areas into weapon changes on the
 * managers beside it. Start subscribes to each area, after which OnEquip and OnUnequip hand
 * weapons over and show or hide their objects. Both handlers ignore items that have no scene
 * object.
 */
#include "platform/packages/character/Inventory.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Firearm.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"

namespace sawari {

void Inventory::Start() {
    areas_.clear();
    for (EquipArea* a : GetComponentsInChildren<EquipArea>(true)) {
        areas_.push_back(a);
        // Removing before adding keeps a single subscription even if Start runs again.
        a->onEquipItem.RemoveListener(this, &Inventory::OnEquip);
        a->onEquipItem.AddListener(this, &Inventory::OnEquip);
        a->onUnequipItem.RemoveListener(this, &Inventory::OnUnequip);
        a->onUnequipItem.AddListener(this, &Inventory::OnUnequip);
        // What the scene put in before start counts as equipped now.
        if (Item* item = a->currentEquippedItem()) OnEquip(a, item);
    }
}

void Inventory::Update() {
    // The lock stops only the button; code can still call SetOpen.
    if (!lockInventoryInput && openInventoryInput.GetButtonDown()) SetOpen(!isOpen_);
}

void Inventory::SetOpen(bool open) {
    if (open == isOpen_) return;
    isOpen_ = open;
    onOpenCloseInventory.Invoke(open);
}

Item& Inventory::AddItem(int id, std::string name, ItemType type, int amount) {
    // Each item has its own allocation, so the returned reference and pointers held elsewhere
    // survive growth of the list until DestroyItem. Items with an id already present are added
    // separately, not merged.
    auto item = std::make_unique<Item>();
    item->id = id;
    item->name = std::move(name);
    item->type = type;
    item->amount = amount;
    items_.push_back(std::move(item));
    return *items_.back();
}

Item* Inventory::FindItem(int id) const {
    // With duplicate ids the one added first is found.
    for (const auto& i : items_) {
        if (i->id == id) return i.get();
    }
    return nullptr;
}

void Inventory::DestroyItem(Item& item) {
    // Areas let go first, while the item still exists for any unequip handler. After the erase
    // below, the caller's reference is dangling.
    for (const Ref<EquipArea>& a : areas_) {
        if (EquipArea* area = a.get()) area->RemoveItem(item);
    }
    std::erase_if(items_, [&](const std::unique_ptr<Item>& i) { return i.get() == &item; });
}

void Inventory::OnEquip(EquipArea*, Item* item) {
    GameObject* object = item ? item->equipObject.get() : nullptr;
    if (!object) return;
    if (MeleeWeapon* w = object->GetComponent<MeleeWeapon>()) {
        if (MeleeManager* m = GetComponent<MeleeManager>()) m->SetWeapon(*w);
    }
    if (Firearm* f = object->GetComponent<Firearm>()) {
        if (ShooterManager* s = GetComponent<ShooterManager>()) s->SetWeapon(*f);
    }
    object->SetActive(true);
}

void Inventory::OnUnequip(EquipArea*, Item* item) {
    GameObject* object = item ? item->equipObject.get() : nullptr;
    if (!object) return;
    if (MeleeManager* m = GetComponent<MeleeManager>()) {
        // A hand is emptied only if it still holds this object's weapon, so a replacement already
        // set there stays.
        if (m->leftWeapon && &m->leftWeapon->gameObject() == object) m->SetLeftWeapon(nullptr);
        if (m->rightWeapon && &m->rightWeapon->gameObject() == object) m->SetRightWeapon(nullptr);
    }
    if (ShooterManager* s = GetComponent<ShooterManager>()) {
        if (s->leftWeapon && &s->leftWeapon->gameObject() == object) s->SetLeftWeapon(nullptr);
        if (s->rightWeapon && &s->rightWeapon->gameObject() == object) s->SetRightWeapon(nullptr);
    }
    object->SetActive(false);
}

}  // namespace sawari
