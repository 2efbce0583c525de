#pragma once
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

// An icon telling whether a vehicle can be used: hidden, positive, or negative for a while.
class qvVehicleStatus : public qvRidingBehaviour {
public:
    // Tunables.
    Ref<GameObject> vehicleIconObj;
    float disabledDuration = 2;  // s the negative state stays visible
    Color positiveColor{0, 1, 0, 1};
    Color negativeColor{1, 0, 0, 1};

    qvVehicleStatus();

    // Hooks.
    void Awake() override;

    // Operations. 0 hides, 1 shows positive, 2 colours negative and hides after
    // disabledDuration; any other value does nothing. The hide is never cancelled, so it also
    // hides a status set in between.
    virtual void SetStatus(int status);
    void DelayedDeactivate();

    // State.
    Ref<Image> vehicleIcon;  // on vehicleIconObj, taken when created
};

}  // namespace sawari
