#pragma once
// The hatchback's boarding: four hinged doors (the front two open for the driver and a
// passenger), seats with their paths in, door volumes, the assistant, the camera pivots and
// the tow point a cart hitches to, placed by the figures of the root's CarBoardingRig.
namespace sawari {

class AssetCache;
class CarBoardingRig;
class GameObject;
class Scene;

// The door panels' meshes come from `assets`.
void AddCarBoarding(Scene& scene, GameObject& root, AssetCache& assets);

// Puts the built rig where `rig` says: again when the rig wakes, after a scene's overrides.
void PlaceCarBoarding(GameObject& root, const CarBoardingRig& rig);

}  // namespace sawari
