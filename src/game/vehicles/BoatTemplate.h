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

// The prefabs read through the game's shared content; a broken file is logged as an error.
Template BoatTemplate();
Template CrateTemplate();

}  // namespace sawari
