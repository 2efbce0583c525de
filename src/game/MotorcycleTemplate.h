#pragma once
// The rideable motorcycle built in code, and the two grounds it knows.
#include <memory>
#include <string>

#include "game/Layers.h"
#include "platform/core/Scene.h"
#include "riding/common/qvGroundData.h"

namespace sawari {

class PhysicMaterial;

struct MotorcycleGrounds {
    std::shared_ptr<PhysicMaterial> asphalt;
    std::shared_ptr<PhysicMaterial> grass;
    std::shared_ptr<qvGroundData> data;  // entry 0 asphalt (also the fallback), entry 1 grass
};
MotorcycleGrounds MakeMotorcycleGrounds();

// A flat static box of ground with the given surface material; `center` and `size` in metres.
GameObject& CreateGroundPatch(Scene& scene, const std::string& name,
                              std::shared_ptr<PhysicMaterial> material, const Vector3& center,
                              const Vector3& size, const Color& color = {0.3f, 0.3f, 0.32f, 1});

// Machine data, in SI units:
//   body 3,000 kg, capsule 1.6 m long with radius 0.28 m;
//   centre of mass 0.35 m above the root and 0.4 m behind its middle (the rear tyre carries
//   about 80 % of the weight); tyre forces act at that height;
//   wheels of radius 0.32 m, 1.4 m apart, 180 kg each (0.12 × 3,000 / 2);
//   suspension travel 0.2 m, spring 133,000 N/m, damper 16,900 N·s/m, resting at mid-travel.
// The mass is that high because the machine's torques are: 2,500 N·m (5,000 boosted) at a
// 0.32 m tyre only turn into thrust without the tyre spinning up when the rear wheel is
// loaded with some 15,000 N or more. A lighter body spins its tyre and overshoots the caps.
// The root stands on the ground plane when the tyres touch it.
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds);

}  // namespace sawari
