/*
 * Returns a builder for an inactive object that carries a camera and the script that drives it.
 * Each call of the builder makes another such object, so keeping to one is up to the caller.
 */
#include "game/vehicles/VehicleCameraTemplate.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "riding/boarding/qvVehicleCamera.h"

namespace sawari {

Template VehicleCameraTemplate() {
    return [](Scene& scene) -> GameObject& {
        Scene::BuildScope build(scene);
        GameObject& g = scene.CreateObject("VehicleCamera");
        auto& camera = g.AddComponent<Camera>();
        camera.depth = 10;  // over the on-foot camera while it drives
        auto& vehicleCamera = g.AddComponent<qvVehicleCamera>();
        // Ties the script to the camera on its own object.
        vehicleCamera.localCamera = &camera;
        vehicleCamera.debugMode = true;
        g.SetActive(false);
        return g;
    };
}

}  // namespace sawari
