/*
 * Refuses drawing and hiding firearms while the character gets on or off a motorcycle, or in or
 * out of a vehicle. Start finds both rider links once, and InputAllowed reads their current state
 * after the platform's own check.
 */
#include "riding/character/qvDrawHideShooterWeapons.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace sawari {

void qvDrawHideShooterWeapons::Start() {
    DrawHideShooterWeapons::Start();
    rider_ = GetComponent<qvMotorcycleRiderLink>();
    vehicleRider_ = GetComponent<qvVehicleRiderLink>();
}

bool qvDrawHideShooterWeapons::InputAllowed() const {
    if (!DrawHideShooterWeapons::InputAllowed()) return false;
    // The get-on and get-off animations own both hands.
    if (auto* r = rider_.get()) {
        int s = r->RiderState();
        if (s == MotorcycleRiderState::GettingOn || s == MotorcycleRiderState::GettingOff)
            return false;
    }
    // A missing link refuses nothing, and the Riding state is let through here.
    if (auto* v = vehicleRider_.get()) {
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
