#pragma once
// The world's four ground types, each a physic material read through the asset cache (so the
// terrain tiles, the roads and the wheels share one instance per ground) and an entry of the
// motorcycle's ground data: asphalt (entry 0, the fallback), grass, jungle dirt and beach sand.
// How a tyre takes each ground is the "tyre" object of its material file (TyreGrip.h).
#include <memory>
#include <vector>

#include "platform/scene/SceneProblem.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

class AssetCache;

inline constexpr const char* kAsphaltMaterial = "materials/asphalt.json";
inline constexpr const char* kGrassMaterial = "materials/grass.json";
inline constexpr const char* kDirtMaterial = "materials/jungle-dirt.json";
inline constexpr const char* kSandMaterial = "materials/beach-sand.json";

// A broken "tyre" object of a material goes to `problems` with its file and key.
std::shared_ptr<qvGroundData> MakeWorldGrounds(AssetCache& assets,
                                               std::vector<SceneProblem>& problems);

}  // namespace sawari
