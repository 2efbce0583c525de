#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace sawari {

class ComponentRegistry;

// The car delivery view, started from a scene button.
class Deliveryceleb : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    Ref<GameObject> DeliverySideCam;
    Ref<GameObject> DrivoCAM;   // carries the driving camera
    Ref<GameObject> PlayerCam;  // carries the player's camera

    void ChangeView();
    Routine ChangeViewNow();
};

}  // namespace sawari
