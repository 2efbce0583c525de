#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// The cart takes the log from the player's head and opens the garage errand.
class WoodCart : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> WoodCartBox;
    Ref<GameObject> CartTrigger;
    Ref<GameObject> MakeGarageSet;

    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
