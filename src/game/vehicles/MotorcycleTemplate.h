#pragma once
// The rideable motorcycle built in code, and the two grounds it knows.
#include <memory>
#include <string>

#include "game/content/Layers.h"
#include "game/vehicles/MotorcycleTuning.h"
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

// The machine's figures come from MotorcycleTuning (assets/vehicles/motorcycle.json, with the
// note on why the body weighs 230 kg and its pushes are scaled figures of a heavier one):
//   body 230 kg, capsule 1.6 m long with radius 0.28 m;
//   centre of mass 0.35 m above the root and 0.4 m behind its middle (the rear tyre carries
//   about 80 % of the weight); tyre forces act at that height;
//   wheels of radius 0.32 m, 1.4 m apart, 13.8 kg each (0.12 × 230 / 2);
//   suspension travel 0.2 m, spring 10,200 N/m, damper 1,296 N·s/m, resting at mid-travel;
//   192 N·m of drive (383 boosted), 383 N·m of brake, 1.15 N of down force per km/h;
//   front tyre with three quarters of the rear's sideways grip.
// The root stands on the ground plane when the tyres touch it.
// The first reads the data file each time it is called; a missing or damaged one is logged
// and the built-in figures are used.
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds);
Template MotorcycleTemplate(std::shared_ptr<qvGroundData> grounds, MotorcycleTuning tuning);

}  // namespace sawari
