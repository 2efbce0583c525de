/*
 * Makes the vehicle components known to one registry by calling the static RegisterFields of each
 * class in turn, so no component has to exist yet. This function holds no field names or ranges
 * itself; those are changed in the class concerned. A new vehicle component that scene files
 * should name needs its header included above and one call here.
 */
#include "game/vehicles/VehicleComponents.h"

#include "game/vehicles/CarBoardingRig.h"
#include "game/vehicles/CarTyreEffects.h"
#include "game/vehicles/CenterOfMassMarker.h"
#include "game/vehicles/LampGlow.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarLights.h"
#include "riding/effects/qvExhaustManager.h"
#include "riding/effects/qvGroundSmokeEmitter.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvJumpForce.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleWheel.h"
#include "riding/motorcycle/qvRearAxle.h"
#include "riding/motorcycle/qvShockAbsorber.h"
#include "riding/motorcycle/qvSpeedometer.h"
#include "riding/motorcycle/qvVehicleLight.h"
#include "watercraft/BoatController.h"
#include "watercraft/Boyancy.h"

namespace sawari {

// Call this with the registry that will be used to load scenes, before the first file naming one
// of these components is read.
void RegisterVehicleComponents(ComponentRegistry& registry) {
    CarController::RegisterFields(registry);
    CarLights::RegisterFields(registry);
    CarTyreEffects::RegisterFields(registry);
    CarBoardingRig::RegisterFields(registry);
    CenterOfMassMarker::RegisterFields(registry);
    LampGlow::RegisterFields(registry);
    qvEngineSound::RegisterFields(registry);
    qvMotorcycle::RegisterFields(registry);
    qvExhaustManager::RegisterFields(registry);
    qvParticleEmitter::RegisterFields(registry);
    qvGroundSmokeEmitter::RegisterFields(registry);
    qvJumpForce::RegisterFields(registry);
    qvMotorcycleWheel::RegisterFields(registry);
    qvRearAxle::RegisterFields(registry);
    qvShockAbsorber::RegisterFields(registry);
    qvSpeedometer::RegisterFields(registry);
    qvHeadLight::RegisterFields(registry);
    qvBrakeLight::RegisterFields(registry);
    Boyancy::RegisterFields(registry);
    BoatController::RegisterFields(registry);
}

}  // namespace sawari
