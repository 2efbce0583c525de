#include "game/autoplay/ScenePlaces.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace sawari {

GameObject* ScenePlaces::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (const auto& object : scene_.objects()) {
        if (!object || object->destroying() || object->name() != root) continue;
        if (object->transform().parent()) continue;
        if (slash == std::string_view::npos) return object.get();
        if (Transform* t = object->transform().Find(path.substr(slash + 1)))
            return &t->gameObject();
    }
    return nullptr;
}

bool ScenePlaces::Shown(std::string_view path) const {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
}

bool ScenePlaces::Resolve(const Place& place, Vector3& out) const {
    GameObject* g = Find(place.object);
    if (!g) return false;
    const Transform& t = g->transform();
    out = place.local ? t.TransformPoint(place.offset) : t.position() + place.offset;
    return true;
}

}  // namespace sawari
