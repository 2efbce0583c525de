#pragma once
// What a rider needs of the motorcycle: its mounting places on both sides (ground points and
// the seat), the "BikeDoor" volume the mount button looks for, and the grips and pegs that the
// rider's hands and feet reach for.
namespace sawari {

class GameObject;
class Scene;

// Adds the riding places to a motorcycle built by MotorcycleTemplate.
void AddRidingPlaces(Scene& scene, GameObject& motorcycle);

}  // namespace sawari
