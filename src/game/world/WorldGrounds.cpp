#include "game/world/WorldGrounds.h"

#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/assets/AssetCache.h"

namespace sawari {

std::shared_ptr<qvGroundData> MakeWorldGrounds(AssetCache& assets) {
    // The motorcycle's own asphalt and grass tunings, on the world's materials.
    MotorcycleGrounds base = MakeMotorcycleGrounds();
    auto data = std::make_shared<qvGroundData>();
    GroundFrictions asphalt = base.data->groundFrictions.at(0);
    asphalt.physicsMaterial = assets.GetPhysicMaterial(kAsphaltMaterial);
    data->groundFrictions.push_back(asphalt);
    GroundFrictions grass = base.data->groundFrictions.at(1);
    grass.physicsMaterial = assets.GetPhysicMaterial(kGrassMaterial);
    data->groundFrictions.push_back(grass);
    // Loose dirt and sand let the tyre slide early and drag the wheel; they mark little and
    // the skid is quiet.
    GroundFrictions dirt = grass;
    dirt.physicsMaterial = assets.GetPhysicMaterial(kDirtMaterial);
    dirt.slip = 0.5f;
    dirt.wheelDampingRate = 3;
    dirt.volume = 0.2f;
    data->groundFrictions.push_back(dirt);
    GroundFrictions sand = grass;
    sand.physicsMaterial = assets.GetPhysicMaterial(kSandMaterial);
    sand.slip = 0.6f;
    sand.wheelDampingRate = 5;
    sand.volume = 0.1f;
    data->groundFrictions.push_back(sand);
    return data;
}

}  // namespace sawari
