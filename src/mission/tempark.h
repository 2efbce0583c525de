#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

// The temporary parking spot: takes the car and shows the red mark.
class tempark : public Behaviour {
public:
    Ref<GameObject> VehControls;
    Ref<GameObject> TempPark;
    Ref<GameObject> RedMark;

    void OnTriggerEnter(Collider& other) override;
    void Entered(GameObject& other);
};

}  // namespace sawari
