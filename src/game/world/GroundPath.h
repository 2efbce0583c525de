#pragma once
// A footpath of bare earth through its child objects (in order), drawn into the ground's layers
// by the terrain tiles: it leaves the ground's shape as it is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;
class Scene;

class GroundPath : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    float width = 2;  // m

    struct Segment {
        Vector2 a, b;  // x, z
        float halfWidth;
    };
    // Every path's pieces in the scene, read from its objects (the tiles ask before later
    // objects have woken).
    static std::vector<Segment> Gather(Scene& scene);
    // m from (x, z) to the nearest path's edge (negative on it); large without paths.
    static float Distance(const std::vector<Segment>& segments, float x, float z);
};

}  // namespace sawari
