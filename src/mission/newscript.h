#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// Ends the delivery view: the first collider in the volume gives the driving camera back.
class newscript : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> DeleveryCam;
    Ref<GameObject> DrivoCam;  // carries the driving camera

    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
