#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

// The cart takes the log from the player's head and opens the garage errand.
class WoodCart : public Behaviour {
public:
    Ref<GameObject> WoodCartBox;
    Ref<GameObject> CartTrigger;
    Ref<GameObject> MakeGarageSet;

    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
