#pragma once
#include "platform/packages/character/DrawHideShooterWeapons.h"
#include "riding/common/qvMotorcycleRiderLink.h"
#include "riding/common/qvVehicleRiderLink.h"

namespace sawari {

class ComponentRegistry;

// The firearms' draw/hide for the riding character: while either rider gets the character on
// or off a vehicle the toggle is not taken.
class qvDrawHideShooterWeapons : public DrawHideShooterWeapons {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    void Start() override;

protected:
    bool InputAllowed() const override;

private:
    // Found at start: a component search per frame costs more than the rest of the check.
    Ref<qvMotorcycleRiderLink> rider_;
    Ref<qvVehicleRiderLink> vehicleRider_;
};

}  // namespace sawari
