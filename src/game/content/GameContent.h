#pragma once
// What the game's scene files are read with: every component the files may name, the asset
// cache and the code templates a file can instance by name.
#include <string>
#include <vector>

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
    // What is wrong in the content the templates read (a ground's tyre grip); a game that
    // starts with any refuses to run, as on a broken scene.
    std::vector<SceneProblem> problems;

    // Builds one of each prefab template into a scratch scene: what is wrong in their files,
    // and `problems`.
    std::vector<SceneProblem> CheckTemplates();
};

// One content for code that builds prefabs outside a scene file (sandboxes, tests), made on
// first use over the game's assets folder.
GameContent& SharedGameContent();

}  // namespace sawari
