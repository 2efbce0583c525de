#include "game/world/ViewCamera.h"

#include "game/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace sawari {

void ViewCamera::LateUpdate() {
    Place();
}

void ViewCamera::Place() {
    Vector3 base{0, 0, 0};
    if (!view.target.empty()) {
        // A target that is gone leaves the camera where it was.
        GameObject* target = scene().Find(view.target);
        if (!target) return;
        base = target->transform().position();
    }
    const Vector3 eye = base + view.eye;
    const Vector3 d = base + view.lookAt - eye;
    transform().SetPosition(eye);
    if (glm::length(d) > 1e-3f) {
        transform().SetRotation(Quat::LookRotation(glm::normalize(d), Vec3::up));
    }
}

ViewCamera& ViewCamera::Install(Scene& scene, const View& view) {
    GameObject& object = scene.CreateObject("View camera");
    Camera& camera = object.AddComponent<Camera>();
    // Above every camera of the world, so this one is the picture.
    camera.depth = 1000;
    camera.fieldOfView = view.fieldOfView;
    camera.farClipPlane = 1500;
    // What the player's camera sees: the map markers stay on the maps.
    camera.cullingMask = ~((1u << GameLayer::Minimap) | (1u << GameLayer::Bigmap));
    ViewCamera& placed = object.AddComponent<ViewCamera>();
    placed.view = view;
    placed.Place();
    return placed;
}

}  // namespace sawari
