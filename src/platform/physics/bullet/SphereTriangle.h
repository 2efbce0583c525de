#pragma once
// A sphere against one triangle in closed form, in double: how near its centre comes and when a
// moving sphere first touches. The height field's sphere sweep is built on these, in place of
// Bullet's iterative cast per triangle. Physics-internal.
#include <glm/vec3.hpp>

namespace sawari {

// The point of triangle (a, b, c) nearest to p.
glm::dvec3 ClosestOnTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b,
                             const glm::dvec3& c);

// A sphere of radius r whose centre moves from o to o + d (t in [0, 1]), starting clear of the
// triangle (a, b, c): the first t at which it touches, and the touching point on the triangle.
// False when it does not touch within the move.
bool SweepSphereTriangle(const glm::dvec3& o, const glm::dvec3& d, double r, const glm::dvec3& a,
                         const glm::dvec3& b, const glm::dvec3& c, double& t, glm::dvec3& point);

}  // namespace sawari
