/*
 * Runs a separating-axis test in doubles, with the triangle moved so that the box centre is the
 * origin: the box's shadow on an axis then runs from -reach to reach.
 */
#include "platform/physics/bullet/BoxTriangle.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace sawari {

double BoxTriangleSeparation(const glm::dvec3& centre, const glm::dvec3 axes[3],
                             const glm::dvec3& half, const glm::dvec3 tri[3]) {
    const glm::dvec3 v[3] = {tri[0] - centre, tri[1] - centre, tri[2] - centre};
    double widest = -1e300;
    auto gap = [&](const glm::dvec3& axis) {
        const double len2 = glm::dot(axis, axis);
        if (len2 < 1e-20) return;  // parallel edges: another axis covers them
        const double p0 = glm::dot(v[0], axis), p1 = glm::dot(v[1], axis),
                     p2 = glm::dot(v[2], axis);
        const double reach = half.x * std::fabs(glm::dot(axes[0], axis)) +
                             half.y * std::fabs(glm::dot(axes[1], axis)) +
                             half.z * std::fabs(glm::dot(axes[2], axis));
        const double lo = std::min({p0, p1, p2}), hi = std::max({p0, p1, p2});
        // Corners at 3, 4 and 5 against a reach of 2 give a gap of 1. Crossed axes are not unit
        // length, so dividing by the length brings the gap back to metres.
        widest = std::max(widest, std::max(lo - reach, -hi - reach) / std::sqrt(len2));
    };
    const glm::dvec3 e[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    for (int i = 0; i < 3; ++i) gap(axes[i]);
    // A triangle without area has a zero normal, which gap skips.
    gap(glm::cross(e[0], e[1]));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) gap(glm::cross(axes[i], e[j]));
    }
    return widest;
}

}  // namespace sawari
