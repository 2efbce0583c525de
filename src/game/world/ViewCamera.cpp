#include "game/world/ViewCamera.h"

#include <algorithm>
#include <string_view>

#include "game/world/Layers.h"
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

namespace {
// The object at a path of names from a top-level object, shown or hidden.
GameObject* FindPath(Scene& scene, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (Transform* t : scene.FindObjectsOfType<Transform>(true)) {
        if (t->parent() || t->gameObject().name() != root) continue;
        Transform* at = t;
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        while (at && !rest.empty()) {
            const size_t next = rest.find('/');
            const std::string_view name = rest.substr(0, next);
            Transform* found = nullptr;
            for (Transform* child : at->children()) {
                if (child->gameObject().name() == name) found = child;
            }
            at = found;
            rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
        }
        if (at) return &at->gameObject();
    }
    return nullptr;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

ViewCamera& ViewCamera::Install(Scene& scene, const View& view, bool* allShown) {
    bool shown = true;
    for (size_t at = 0; at <= view.show.size() && !view.show.empty();) {
        const size_t comma = std::min(view.show.find(',', at), view.show.size());
        const std::string_view path = Trim(std::string_view(view.show).substr(at, comma - at));
        at = comma + 1;
        if (path.empty()) continue;
        GameObject* object = FindPath(scene, path);
        if (!object) {
            shown = false;
            continue;
        }
        // Its parents too, or it would stay out of the picture.
        for (Transform* t = &object->transform(); t; t = t->parent())
            t->gameObject().SetActive(true);
    }
    if (allShown) *allShown = shown;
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
