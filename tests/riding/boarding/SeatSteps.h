#pragma once
// The player's keys at a car door for a character's seated rider, and the frames that follow.
#include "riding/boarding/qvVehicleRider.h"
#include "support/TestWorld.h"

namespace sawari::test {

// Frames of the world until the rider is in `state`; false if `seconds` pass first.
inline bool StepUntil(TestWorld& world, const qvVehicleRider& rider, VehicleRidingState state,
                      float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        world.Step();
        if (rider.VehicleRiderState() == state) return true;
    }
    return false;
}

// "E" at the door, then seated within 5 s.
inline bool TapIn(TestWorld& world, const qvVehicleRider& rider) {
    world.input().TapKey("E");
    return StepUntil(world, rider, VehicleRidingState::Riding, 5);
}

// "Q" in the seat, then on foot within 5 s.
inline bool TapOut(TestWorld& world, const qvVehicleRider& rider) {
    world.input().TapKey("Q");
    return StepUntil(world, rider, VehicleRidingState::None, 5);
}

}  // namespace sawari::test
