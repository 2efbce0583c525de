#include "game/autoplay/ScenePlaces.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

#include <string>
#include <utility>
#include <vector>

namespace sawari {

namespace {

// The objects found by path, kept for the scene's life: a search compares the name of every
// object in the scene, and the scripted player asks for the same few paths every frame.
class FoundPlaces final : public SceneSystem {
public:
    explicit FoundPlaces(Scene&) {}
    std::vector<std::pair<std::string, Ref<GameObject>>> found;
};

// Whether `g` still stands at `path`: alive, named along it from a root.
bool StandsAt(const GameObject& g, std::string_view path) {
    if (g.destroying()) return false;
    const Transform* t = &g.transform();
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject().name() != name) return false;
        if (slash == std::string_view::npos) return t->parent() == nullptr;
        t = t->parent();
        if (!t) return false;
        path = path.substr(0, slash);
    }
}

}  // namespace

GameObject* ScenePlaces::Find(std::string_view path) const {
    auto& kept = scene_.System<FoundPlaces>().found;
    for (auto& [where, object] : kept) {
        if (where != path) continue;
        if (GameObject* g = object.get(); g && StandsAt(*g, path)) return g;
        object = Search(path);
        return object.get();
    }
    GameObject* g = Search(path);
    if (g) kept.emplace_back(std::string(path), g);
    return g;
}

GameObject* ScenePlaces::Search(std::string_view path) const {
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
