#pragma once
// The hatchback's boarding: four hinged doors (the front two open for the driver and a
// passenger), seats with their paths in, door volumes, the assistant, the camera pivots and
// the tow point a cart hitches to, placed by the figures of the root's CarBoardingRig.
namespace sawari {

class AssetCache;
class GameObject;
class Scene;

// The door panels' meshes come from `assets`.
void AddCarBoarding(Scene& scene, GameObject& root, AssetCache& assets);

}  // namespace sawari
