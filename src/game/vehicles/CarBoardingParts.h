#pragma once
// The hatchback's boarding: four hinged doors (the front two open for the driver and a
// passenger), seats with their paths in, door volumes, the assistant, the camera pivots and
// the tow point a cart hitches to.
namespace sawari {

class GameObject;
class Scene;

void AddCarBoarding(Scene& scene, GameObject& root);

}  // namespace sawari
