#include "riding/character/qvDrawHideShooterWeapons.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/common/qvVehicleRiderLink.h"

namespace sawari {

bool qvDrawHideShooterWeapons::InputAllowed() const {
    if (!DrawHideShooterWeapons::InputAllowed()) return false;
    // The get-on and get-off animations own both hands.
    if (auto* r = GetComponent<qvMotorcycleRiderLink>()) {
        int s = r->RiderState();
        if (s == MotorcycleRiderState::GettingOn || s == MotorcycleRiderState::GettingOff)
            return false;
    }
    if (auto* v = GetComponent<qvVehicleRiderLink>()) {
        VehicleRidingState s = v->VehicleRiderState();
        if (s == VehicleRidingState::Enter || s == VehicleRidingState::Exit) return false;
    }
    return true;
}

void qvDrawHideShooterWeapons::RegisterFields(ComponentRegistry& r) {
    AddFields(
        r.Register<qvDrawHideShooterWeapons>("qvDrawHideShooterWeapons").As<DrawHideWeapons>());
}

}  // namespace sawari
