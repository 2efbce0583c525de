#pragma once
// The rideable motorcycle (a prefab file finished by code), and the two grounds it knows.
#include <memory>
#include <string>

#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

class AssetCache;
class PhysicMaterial;

struct MotorcycleGrounds {
    std::shared_ptr<PhysicMaterial> asphalt;
    std::shared_ptr<PhysicMaterial> grass;
    std::shared_ptr<qvGroundData> data;  // entry 0 asphalt (also the fallback), entry 1 grass
};
// The tyre takes them as it takes the world's asphalt and grass (their files in `assets`).
MotorcycleGrounds MakeMotorcycleGrounds(const AssetCache& assets);

// A flat static box of ground with the given surface material; `center` and `size` in metres.
GameObject& CreateGroundPatch(Scene& scene, const std::string& name,
                              std::shared_ptr<PhysicMaterial> material, const Vector3& center,
                              const Vector3& size, const Color& color = {0.3f, 0.3f, 0.32f, 1});

// The motorcycle is a prefab file (every tunable, the body, wheels and suspension); code adds
// what data cannot say: the generated engine sounds, the speedometer, the effects, the IK goals
// and the mounting places. The root stands on the ground plane when the tyres touch it.
inline constexpr const char* kMotorcyclePrefab = "prefabs/vehicles/motorcycle.json";

// Finishes a built prefab root: the step a scene's {"template": "Motorcycle"} runs too.
void FinishMotorcycle(Scene& scene, GameObject& root, std::shared_ptr<qvGroundData> grounds);

}  // namespace sawari
