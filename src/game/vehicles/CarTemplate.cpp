/*
 * Finishes a car built from its prefab: wheel sub-steps, engine clip, tyre effects, boarding
 * parts, speed dial and a holder for the crash sound. A CarController on the root is required, and
 * without it nothing is added. The tyre and boarding steps check for their own components, log an
 * error and return, and the remaining steps still run.
 */
#include "game/vehicles/CarTemplate.h"

#include <string>

#include "game/vehicles/CarBoardingParts.h"
#include "game/vehicles/CarSpeedDial.h"
#include "game/vehicles/CarTyreEffects.h"
#include "game/vehicles/CrashFeedback.h"
#include "game/world/Layers.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarLights.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

void FinishCar(Scene& scene, GameObject& root, AssetCache& assets,
               std::shared_ptr<qvGroundData> grounds) {
    auto* car = root.GetComponent<CarController>();
    if (!car) {
        Debug::LogError("Car: the prefab's root needs a CarController");
        return;
    }
    for (const Ref<WheelCollider>& wheel : car->wheelColliders) {
        if (wheel) wheel->ConfigureVehicleSubsteps(5, 8, 4);
    }
    if (AudioSource* engine = car->engineSound.get()) engine->clip = AudioClips::Shared().engineLow;
    // `grounds` is handed over here and is empty afterwards, so a later step could not use it.
    AddTyreEffects(scene, root, *car, std::move(grounds));
    AddCarBoarding(scene, root, assets);
    AddCarSpeedDial(root);
    GameObject& crash = scene.CreateObject("Crash sound", &root.transform());
    crash.transform().SetLocalPosition({0, 0.6f, 0});
    crash.SetLayer(GameLayer::Vehicle);
    crash.AddComponent<CrashFeedback>();
}

}  // namespace sawari
