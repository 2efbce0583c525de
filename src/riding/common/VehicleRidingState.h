#pragma once

namespace sawari {

// The seated car rider's state, mirrored into "VehicleRiderState".
enum class VehicleRidingState {
    None = 0,
    Enter = 1,
    Riding = 2,
    RidingReverse = 3,
    GearUp = 4,
    GearDown = 5,
    Collision = 6,
    Exit = 7,
};

}  // namespace sawari
