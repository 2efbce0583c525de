#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class ComponentRegistry;

// The opening camera sequence; at its end it shows the mission manager.
class cutscenemanager : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> cam0, cam1, cam2, cam3, cam35, cam4, cam5, cam6;
    Ref<GameObject> Fader;          // held for the scene
    Ref<GameObject> MissionManger;  // shown at the end of the sequence
    float time = 0;                 // s since the sequence began

    void Update() override;
};

}  // namespace sawari
