#include "game/content/GameContent.h"

#include "game/autoplay/AutoplayComponents.h"
#include "game/characters/CharacterTemplate.h"
#include "game/characters/HumanoidTemplate.h"
#include "game/content/Layers.h"
#include "game/content/ShowcaseComponents.h"
#include "game/content/WorldComponents.h"
#include "game/vehicles/BoatTemplate.h"
#include "game/vehicles/CarTemplate.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/VehicleCameraTemplate.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/world/WorldAmbienceZone.h"
#include "game/world/WorldGrounds.h"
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
}

GameContent::GameContent(std::string assetsRoot)
    : assets(std::move(assetsRoot)), loader(registry, assets) {
    // Files name the game's layers ("Vehicle").
    RegisterGameLayers();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    // The motorcycle knows the world's four grounds by the materials the terrain and roads use.
    loader.AddTemplate("Motorcycle", kMotorcyclePrefab,
                       [grounds = MakeWorldGrounds(assets)](Scene& scene, GameObject& root) {
                           FinishMotorcycle(scene, root, grounds);
                       });
    loader.AddTemplate("Car", kCarPrefab,
                       [grounds = MakeWorldGrounds(assets)](Scene& scene, GameObject& root) {
                           FinishCar(scene, root, grounds);
                       });
    loader.AddTemplate("Boat", BoatTemplate());
    loader.AddTemplate("Crate", CrateTemplate());
    // The humanoid body alone, bones and clips.
    loader.AddTemplate(std::string(kHumanoidTemplateName), HumanoidTemplate());
    // The player: the on-foot character with both riders, in the humanoid's body.
    loader.AddTemplate("Player", CharacterTemplate(HumanoidTemplate()));
    // The same player carrying a pistol and a stick.
    loader.AddTemplate("ArmedPlayer", ArmedCharacterTemplate(HumanoidTemplate()));
    // The camera a boarded car hands the view to.
    loader.AddTemplate("VehicleCamera", VehicleCameraTemplate());
}

GameContent& SharedGameContent() {
    static GameContent content;
    return content;
}

}  // namespace sawari
