#pragma once
// What the motorcycle rider and the on-foot character's layers ask of the car rider. The car
// rider is built on both, so they know it only through this.
#include "platform/core/Component.h"
#include "riding/common/VehicleRidingState.h"

namespace sawari {

class qvVehicleRiderLink : public Behaviour {
public:
    virtual bool IsAvailable() const = 0;
    virtual bool IsOnAction() const = 0;
    virtual VehicleRidingState VehicleRiderState() const = 0;
    // The boarded vehicle's type as its number; 0 when none is boarded.
    virtual int BoardedVehicleType() const = 0;
    // Lets go of the vehicle at once, without the exit animation.
    virtual void Interrupt() = 0;
    // m along the ground to the nearest free door that seats a driver, while on foot; a large
    // number when there is none.
    static constexpr float kNoDoor = 1e9f;
    virtual float NearestDriverDoor() const { return kNoDoor; }
};

}  // namespace sawari
