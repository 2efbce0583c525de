#pragma once
// The hatchback built in code: body, four wheels on colliders, steering wheel, lights and the
// tagged collider parking volumes read; doors, seats and the boarding assistant
// (CarBoardingParts.h).
#include <memory>

#include "platform/core/Scene.h"

namespace sawari {
class qvGroundData;
}

namespace sawari {

// Car data, in SI units:
//   body 1,150 kg, 3.9 × 1.45 × 1.7 m, centre of mass 0.45 m above the root;
//   wheels of radius 0.31 m, 2.45 m apart along the car, 1.5 m across;
//   suspension travel 0.2 m, spring 40,000 N/m, damper 3,800 N·s/m (about 1.4 Hz, a comfy car).
// The root stands on the ground plane when the tyres touch it. Front-wheel drive.
// `grounds`: the surfaces its tyres mark and sound on (none: asphalt and grass).
Template CarTemplate(std::shared_ptr<qvGroundData> grounds = nullptr);

}  // namespace sawari
