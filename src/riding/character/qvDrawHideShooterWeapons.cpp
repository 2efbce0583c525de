#include "riding/character/qvDrawHideShooterWeapons.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

bool qvDrawHideShooterWeapons::InputAllowed() const {
    if (!DrawHideShooterWeapons::InputAllowed()) return false;
    // The get-on and get-off animations own both hands.
    if (qvMotorcycleRider* r = GetComponent<qvMotorcycleRider>()) {
        int s = r->RiderState();
        if (s == 2 || s == 4) return false;
    }
    if (qvVehicleRider* v = GetComponent<qvVehicleRider>()) {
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
