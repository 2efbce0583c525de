#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// The showroom exit: sends the player home from stage 0.5, then removes itself.
class mission005pass : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> ParkSen;  // held for the scene

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
