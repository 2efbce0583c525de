#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace sawari {

class ComponentRegistry;

// The garage: shows the garage camera for a while and counts every car that drives in.
class InsideGargeScr : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    int CallOnce = 0;  // cars that entered, across runs (stored setting "a")
    Ref<GameObject> MainCameraObj;
    Ref<GameObject> SecondaryCamObj;
    Ref<GameObject> DrivoUI;

    static constexpr float kGarageViewSeconds = 5;  // s
    static constexpr const char* kCountKey = "a";   // in the stored settings

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
    Routine CamOff();
};

}  // namespace sawari
