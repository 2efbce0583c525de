/*
 * Sets up the game's content: the registry of component types, the assets and a loader that also
 * knows the motorcycle as a template.
 */
#include "game/GameContent.h"

#include "game/MotorcycleTemplate.h"
#include "game/sandboxes/ShowcaseScene.h"
#include "platform/packages/onscreen/OnScreenComponents.h"
#include "platform/scene/EngineComponents.h"

namespace sawari {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterShowcaseComponents(registry);
    RegisterOnScreenComponents(registry);
}

GameContent::GameContent(std::string assetsRoot)
    : assets(std::move(assetsRoot)), loader(registry, assets) {
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    // The grounds are made once here, so these motorcycles share them.
    loader.AddTemplate("Motorcycle", MotorcycleTemplate(MakeMotorcycleGrounds().data));
}

}  // namespace sawari
