#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// Offers the car boarding button while the car's door collider is in the volume.
class NewBehaviourScript : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> CarButton;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Entered(GameObject& other);
    void Left(GameObject& other);
};

}  // namespace sawari
