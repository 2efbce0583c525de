#pragma once
// Boarding what a board prompt offers: the rider takes the free seat behind the nearest door
// within `reach` of it, wherever it stands around the door and whichever way it faces.
namespace sawari {

class qvVehicleRider;

// Hands the rider that door and seat and gets in; true when getting in began.
bool BoardNearestDoor(qvVehicleRider& rider, float reach = 3.0f);

}  // namespace sawari
