#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// Offers the mount button while the motorcycle's door collider is in the volume.
class bikesit : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> BikeButton;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // A collider on `other` stayed in or left the volume.
    void Stayed(GameObject& other);
    void Left(GameObject& other);
};

}  // namespace sawari
