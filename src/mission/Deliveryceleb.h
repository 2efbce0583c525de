#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace sawari {

// The car delivery view, started from a scene button.
class Deliveryceleb : public Behaviour {
public:
    Ref<GameObject> DeliverySideCam;
    Ref<GameObject> DrivoCAM;   // carries the driving camera
    Ref<GameObject> PlayerCam;  // carries the player's camera

    void ChangeView();
    Routine ChangeViewNow();
};

}  // namespace sawari
