#include "game/vehicles/VehicleComponents.h"

#include "game/vehicles/LampGlow.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"

namespace sawari {

void RegisterVehicleComponents(ComponentRegistry& registry) {
    LampGlow::RegisterFields(registry);
    qvEngineSound::RegisterFields(registry);
    qvMotorcycle::RegisterFields(registry);
    qvMotorcycleWheel::RegisterFields(registry);
    qvRearAxle::RegisterFields(registry);
    qvShockAbsorber::RegisterFields(registry);
}

}  // namespace sawari
