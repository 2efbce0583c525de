#pragma once
// The boat and the floating crates, as prefab files (assets/prefabs/vehicles/boat.json,
// assets/prefabs/props/crate.json): the hull, its buoyancy points and drive are the file's; code
// gives the boat's engine its generated sound.
#include "platform/core/Scene.h"

namespace sawari {

inline constexpr const char* kBoatPrefab = "prefabs/vehicles/boat.json";
inline constexpr const char* kCratePrefab = "prefabs/props/crate.json";

// Finishes a built boat prefab: the step a scene's {"template": "Boat"} runs too.
void FinishBoat(Scene& scene, GameObject& root);

}  // namespace sawari
