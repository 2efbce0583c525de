#pragma once
// What the game's scene files are read with: every component the files may name, the asset
// cache and the code templates a file can instance by name.
#include <string>

#include "platform/assets/AssetCache.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

namespace sawari {

// The game's own components (the engine's are registered by RegisterEngineComponents).
void RegisterGameComponents(ComponentRegistry& registry);

class GameContent {
public:
    // Empty root: the game's assets folder.
    explicit GameContent(std::string assetsRoot = {});
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    ComponentRegistry registry;
    AssetCache assets;
    SceneLoader loader;
};

}  // namespace sawari
