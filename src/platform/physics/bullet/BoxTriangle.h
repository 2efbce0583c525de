#pragma once
// How far apart a box and a triangle are along the best of the axes that can separate them
// (the box's three, the triangle's normal and the nine crossings of their edges). Physics-internal.
#include <glm/vec3.hpp>

namespace sawari {

// A box of half extents `half` about `centre` with unit `axes`, against triangle `tri`: the
// largest gap between their shadows on a separating axis, in m. At most 0 means they meet; any
// value is at most their true distance (it equals it when the nearest features are a face and a
// corner, or two edges).
double BoxTriangleSeparation(const glm::dvec3& centre, const glm::dvec3 axes[3],
                             const glm::dvec3& half, const glm::dvec3 tri[3]);

}  // namespace sawari
