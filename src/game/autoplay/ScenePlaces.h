#pragma once
// Finds what the scripted player looks at: objects by their path of names ("Canvas/Cut
// button"), shown or not, and the world points of the plan's places.
#include <string_view>

#include "game/autoplay/ErrandPlan.h"

namespace sawari {

class GameObject;
class Scene;

class ScenePlaces {
public:
    explicit ScenePlaces(Scene& scene) : scene_(scene) {}
    // The object at `path`, shown or hidden; none when no such object is alive. Kept by the
    // scene once found, and looked for again once it is gone or moved.
    GameObject* Find(std::string_view path) const;
    bool Shown(std::string_view path) const;
    // Where the place lies; false when its object is gone.
    bool Resolve(const Place& place, Vector3& out) const;

private:
    GameObject* Search(std::string_view path) const;

    Scene& scene_;
};

}  // namespace sawari
