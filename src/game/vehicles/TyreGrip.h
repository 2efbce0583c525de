#pragma once
// How a tyre takes one ground, kept in the ground's material file beside its friction:
//   {"dynamicFriction": 0.9, ..., "tyre": {"slip": 0.25, "wheelDampingRate": 1,
//    "skidVolume": 0.5, "smoke": "SlipSmoke", "smokeColor": [0.85, 0.85, 0.85, 0.5]}}
// A key left out keeps the default of GroundFrictions.
#include <string_view>
#include <vector>

#include "platform/scene/SceneProblem.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

class AssetCache;

// The grip of the material file at `path` (its physic material is not set here). A wrong or
// out-of-range key goes to `problems` with the file and key, and keeps its default.
GroundFrictions ReadTyreGrip(const AssetCache& assets, std::string_view path,
                             std::vector<SceneProblem>& problems);

}  // namespace sawari
