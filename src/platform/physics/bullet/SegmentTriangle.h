#pragma once
// The nearest points of a segment and a triangle in closed form, in double: a capsule's core
// against the ground's triangles, in place of Bullet's iterative distance per triangle.
// Physics-internal.
#include <glm/vec3.hpp>

namespace sawari {

// Segment p0–p1 against triangle (a, b, c): the nearest point of each, `onSegment` and
// `onTriangle`. False when the segment passes through the triangle (no single nearest pair).
bool ClosestSegmentTriangle(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& a,
                            const glm::dvec3& b, const glm::dvec3& c, glm::dvec3& onSegment,
                            glm::dvec3& onTriangle);

}  // namespace sawari
