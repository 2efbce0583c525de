#pragma once
// The view button of the car delivery: shown only while that view belongs to the errand (the
// new car is to be brought home from the lot) or is on screen, and the same button, or C, brings
// the player's own camera back.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sawari {

class Deliveryceleb;

class DeliveryViewToggle : public Behaviour {
public:
    static constexpr float kDeliveryStage = 1;  // take the new car home
    static constexpr const char* kReturnKey = "C";

    Ref<GameObject> button;   // the on-screen view button
    Ref<Deliveryceleb> view;  // switches to the delivery side camera

    void Update() override;
    // Bound to the button: to the delivery view, or back from it.
    void Toggle();
    bool viewShown() const;

private:
    void Return();

    bool asked_ = false;  // the view comes a moment after the press
    bool driveCameraWasOn_ = false, playerCameraWasOn_ = false;
};

}  // namespace sawari
