/*
 * Shows a vehicle's state through one icon: status 0 hides it, 1 shows it in the positive colour,
 * and 2 gives it the negative colour and hides it after a delay.
 */
#include "riding/motorcycle/qvVehicleStatus.h"

#include "platform/core/Log.h"

namespace sawari {

qvVehicleStatus::qvVehicleStatus() {
    // The name must match the one SetStatus passes to Invoke.
    RegisterCall("DelayedDeactivate", [this] { DelayedDeactivate(); });
}

void qvVehicleStatus::Awake() {
    if (vehicleIconObj) {
        vehicleIcon = vehicleIconObj->GetComponent<Image>();
        if (!vehicleIcon)
            Debug::LogErrorOnce(this, "qvVehicleStatus '" + name() + "': the icon has no Image");
    }
    SetStatus(0);
}

void qvVehicleStatus::SetStatus(int status) {
    if (!vehicleIconObj) {
        Debug::LogErrorOnce(this, "qvVehicleStatus '" + name() + "' has no vehicleIconObj");
        return;
    }
    switch (status) {
        case 0:
            vehicleIconObj->SetActive(false);
            break;
        case 1:
            vehicleIconObj->SetActive(true);
            if (vehicleIcon) vehicleIcon->color = positiveColor;
            break;
        case 2:
            if (vehicleIcon) vehicleIcon->color = negativeColor;
            // The icon keeps the negative colour for disabledDuration, then DelayedDeactivate goes
            // back through status 0.
            Invoke("DelayedDeactivate", disabledDuration);
            break;
        default:
            break;
    }
}

void qvVehicleStatus::DelayedDeactivate() {
    SetStatus(0);
}

}  // namespace sawari
