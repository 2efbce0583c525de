/*
 * Gathers the ground entries in the order of the path list, so asphalt must stay first to remain
 * entry 0. Each entry joins the file's tyre figures with the physic material from the cache.
 */
#include "game/vehicles/WorldGrounds.h"

#include "game/vehicles/MotorcycleTemplate.h"
#include "game/vehicles/TyreGrip.h"
#include "platform/assets/AssetCache.h"

namespace sawari {

std::shared_ptr<qvGroundData> MakeWorldGrounds(AssetCache& assets,
                                               std::vector<SceneProblem>& problems) {
    auto data = std::make_shared<qvGroundData>();
    for (const char* path : {kAsphaltMaterial, kGrassMaterial, kDirtMaterial, kSandMaterial}) {
        GroundFrictions ground = ReadTyreGrip(assets, path, problems);
        ground.physicsMaterial = assets.GetPhysicMaterial(path);
        data->groundFrictions.push_back(std::move(ground));
    }
    return data;
}

}  // namespace sawari
