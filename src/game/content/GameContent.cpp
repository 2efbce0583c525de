#include "game/content/GameContent.h"

#include "game/autoplay/AutoplayComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/SharedPrefabs.h"
#include "game/content/ShowcaseComponents.h"
#include "game/content/WorldComponents.h"
#include "game/vehicles/BoatTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/CartTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/WorldGrounds.h"
#include "game/world/Layers.h"
#include "game/world/WorldAmbienceZone.h"
#include "platform/packages/onscreen/OnScreenComponents.h"
#include "platform/scene/EngineComponents.h"

namespace sawari {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterShowcaseComponents(registry);
    RegisterOnScreenComponents(registry);
    RegisterMissionComponents(registry);
    RegisterWorldComponents(registry);
    RegisterWorldAmbience(registry);
    RegisterAutoplayComponents(registry);
    RegisterVehicleComponents(registry);
    RegisterCharacterComponents(registry);
}

GameContent::GameContent(std::string assetsRoot)
    : assets(std::move(assetsRoot)), loader(registry, assets) {
    // Files name the game's layers ("Vehicle").
    RegisterGameLayers();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    // The vehicles know the world's four grounds by the materials the terrain and roads use.
    std::shared_ptr<qvGroundData> grounds = MakeWorldGrounds(assets, problems);
    loader.AddTemplate("Motorcycle", kMotorcyclePrefab, [grounds](Scene& scene, GameObject& root) {
        FinishMotorcycle(scene, root, grounds);
    });
    loader.AddTemplate("Car", kCarPrefab, [this, grounds](Scene& scene, GameObject& root) {
        FinishCar(scene, root, assets, grounds);
    });
    loader.AddTemplate("Boat", kBoatPrefab, FinishBoat);
    loader.AddTemplate("Crate", kCratePrefab, nullptr);
    loader.AddTemplate("Cart", kCartPrefab, nullptr);
    // The humanoid body alone, bones and clips.
    loader.AddTemplate(std::string(kHumanoidTemplateName), HumanoidTemplate());
    // The player: the on-foot character with both riders, in the humanoid's body.
    loader.AddTemplate("Player", kCharacterPrefab, FinishCharacter);
    // The same player carrying a pistol and a stick.
    loader.AddTemplate("ArmedPlayer", kArmedCharacterPrefab, FinishArmedCharacter);
    // The camera a boarded car hands the view to.
    loader.AddTemplate("VehicleCamera", VehicleCameraTemplate());
    // The camera that follows the player in the sandboxes.
    loader.AddTemplate("FollowCamera", kFollowCameraPrefab, nullptr);
}

std::vector<SceneProblem> GameContent::CheckTemplates() {
    std::vector<SceneProblem> found = problems;
    for (const char* name :
         {"Motorcycle", "Car", "Cart", "Boat", "Crate", "Player", "ArmedPlayer", "FollowCamera"}) {
        Scene probe;
        SceneLoadResult r = loader.LoadText(
            probe, std::string(R"({"objects": [{"template": ")") + name + "\"}]}", name);
        found.insert(found.end(), r.problems.begin(), r.problems.end());
    }
    return found;
}

GameContent& SharedGameContent() {
    static GameContent content;
    return content;
}

}  // namespace sawari
