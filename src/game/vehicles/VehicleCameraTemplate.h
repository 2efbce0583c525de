#pragma once
// The scene's one vehicle camera: inactive until a car's assistant hands it the car.
#include "platform/core/Scene.h"

namespace sawari {

Template VehicleCameraTemplate();

}  // namespace sawari
