#pragma once
// Writes a scene back as a scene file through the component registry: every object with its
// pose and the fields that differ from a new component's. Prefab and template instances are
// written out in full (the file no longer knows they were instances).
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace sawari {

class AssetCache;
class ComponentRegistry;
class Scene;

struct SceneSaveResult {
    std::string text;  // the JSON
    // What could not be written: unregistered components, assets made in code.
    std::vector<SceneProblem> problems;
};

SceneSaveResult SaveScene(const Scene& scene, const ComponentRegistry& registry,
                          const AssetCache& assets, std::string_view fileName);

}  // namespace sawari
