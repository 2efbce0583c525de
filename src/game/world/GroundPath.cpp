/*
 * Turns each path's child points into flat segments and measures how far a ground point lies from
 * the nearest one. Gather runs first and its list is passed to Distance, so many points can be
 * measured without searching the scene again.
 */
#include "game/world/GroundPath.h"

#include <algorithm>
#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace sawari {

std::vector<GroundPath::Segment> GroundPath::Gather(Scene& scene) {
    std::vector<Segment> out;
    for (const auto& object : scene.objects()) {
        const GroundPath* path = object->GetComponent<GroundPath>();
        if (!path) continue;
        const Transform& t = path->transform();
        // Starting at the second child joins each point to the one before; a path with fewer than
        // two children adds nothing.
        for (int i = 1; i < t.childCount(); ++i) {
            const Vector3 a = t.GetChild(i - 1)->position(), b = t.GetChild(i)->position();
            out.push_back({{a.x, a.z}, {b.x, b.z}, std::max(path->width, 0.0f) * 0.5f});
        }
    }
    return out;
}

float GroundPath::Distance(const std::vector<Segment>& segments, float x, float z) {
    float best = std::numeric_limits<float>::max();
    const Vector2 p(x, z);
    for (const Segment& s : segments) {
        const Vector2 ab = s.b - s.a;
        const float len2 = glm::dot(ab, ab);
        // Two points in the same place have no direction, so the first stands for the segment.
        const float t = len2 > 1e-12f ? std::clamp(glm::dot(p - s.a, ab) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, glm::length(p - (s.a + ab * t)) - s.halfWidth);
    }
    return best;
}

void GroundPath::RegisterFields(ComponentRegistry& r) {
    r.Register<GroundPath>("GroundPath").Field("width", &GroundPath::width, "m").Range(0, 50);
}

}  // namespace sawari
