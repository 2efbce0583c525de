#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// The felled log: walking into it puts the log on the player's head.
class logscr : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> WoodLog;  // lying on the ground
    Ref<GameObject> HeadLog;  // carried on the head
    static Ref<logscr> inss;  // the one log, set before its first frame

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
