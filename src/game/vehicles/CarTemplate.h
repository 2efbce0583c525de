#pragma once
// The hatchback: body, four wheels on colliders, steering wheel, lights and the tagged collider
// parking volumes read; doors, seats and the boarding assistant (CarBoardingParts.h).
#include <memory>

#include "platform/core/Scene.h"

namespace sawari {
class AssetCache;
class qvGroundData;
}  // namespace sawari

namespace sawari {

// The car is a prefab file (assets/prefabs/vehicles/car.json: body, wheels, lights and every
// tunable of the CarController); code adds what data cannot say: the dent-able panel mesh, the
// wheels' sub-steps, the tyre effects, doors and seats, the engine clip.
// The root stands on the ground plane when the tyres touch it. Front-wheel drive.
inline constexpr const char* kCarPrefab = "prefabs/vehicles/car.json";

// Finishes a built prefab root: the step a scene's {"template": "Car"} runs too.
// `assets`: where the door panels' meshes come from; `grounds`: the surfaces its tyres mark and
// sound on.
void FinishCar(Scene& scene, GameObject& root, AssetCache& assets,
               std::shared_ptr<qvGroundData> grounds);

}  // namespace sawari
