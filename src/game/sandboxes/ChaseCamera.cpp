/*
 * Builds the sun and the following camera that the vehicle scenes share, and returns references to
 * both.
 */
#include "game/sandboxes/ChaseCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace sawari {

SandboxStage AddSunAndChaseCamera(Scene& scene, Transform& target, float sunPitch) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({sunPitch, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    ChaseCamera& chase = eye.AddComponent<ChaseCamera>();
    chase.target = &target;
    // The result holds references to components on scene objects, so it is valid only while those
    // objects exist.
    return {light, camera, chase};
}

}  // namespace sawari
