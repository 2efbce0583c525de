#pragma once
// The game's prefabs read through its shared content (SharedGameContent()), for code that builds
// them outside a scene file: the sandboxes, tests and benches. A broken file is logged as an
// error and gives an empty object of the prefab's name.
#include <memory>

#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/core/Scene.h"

namespace sawari {

class qvGroundData;
class qvThirdPersonCamera;

// Asphalt and grass, their tyre grips read from the shared assets.
MotorcycleGrounds MakeMotorcycleGrounds();

Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds);
// None: asphalt and grass.
Template CarTemplate(std::shared_ptr<qvGroundData> grounds = nullptr);
Template CartTemplate();
Template BoatTemplate();
Template CrateTemplate();

// The player (CharacterFromPrefab), on the body `humanoid` builds when given.
Template CharacterTemplate(Template humanoid = nullptr);
// The same character armed (ArmCharacter: a stick and a pistol, both put away) and ridden by
// the armed motorcycle and car riders, who keep the hands, feet and locks right with a weapon.
Template ArmedCharacterTemplate(Template humanoid = nullptr);

// The camera that follows `character` (tagged "MainCamera"), its framings by state ("Default",
// "Far", "CarRider_Boarding", "Riding") the file's.
inline constexpr const char* kFollowCameraPrefab = "prefabs/characters/follow-camera.json";
qvThirdPersonCamera& CreateCharacterCamera(Scene& scene, GameObject& character);

}  // namespace sawari
