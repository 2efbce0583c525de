#include "platform/physics/bullet/SegmentTriangle.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/physics/bullet/SphereTriangle.h"

namespace sawari {

namespace {

// Nearest points of segments p1–q1 and p2–q2 (Ericson, Real-Time Collision Detection, 5.1.9).
void ClosestSegmentSegment(const glm::dvec3& p1, const glm::dvec3& q1, const glm::dvec3& p2,
                           const glm::dvec3& q2, glm::dvec3& c1, glm::dvec3& c2) {
    const glm::dvec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    double s = 0, t = 0;
    if (a <= 0 && e <= 0) {
        // Both points.
    } else if (a <= 0) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = glm::dot(d1, r);
        if (e <= 0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

}  // namespace

bool ClosestSegmentTriangle(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& a,
                            const glm::dvec3& b, const glm::dvec3& c, glm::dvec3& onSegment,
                            glm::dvec3& onTriangle) {
    // A segment that crosses the triangle's plane inside it has no single nearest pair.
    const glm::dvec3 n = glm::cross(b - a, c - a);
    const double s0 = glm::dot(p0 - a, n), s1 = glm::dot(p1 - a, n);
    // (A segment lying in the plane is left to the ends and edges: touching, they say zero.)
    if (((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0)) && s0 != s1) {
        const glm::dvec3 x = p0 + (p1 - p0) * (s0 / (s0 - s1));
        const glm::dvec3 u = glm::cross(b - a, x - a), v = glm::cross(c - b, x - b),
                         w = glm::cross(a - c, x - c);
        if (glm::dot(u, n) >= 0 && glm::dot(v, n) >= 0 && glm::dot(w, n) >= 0) return false;
    }
    // Otherwise the nearest pair has an end of the segment or an edge of the triangle in it.
    double best = -1;
    auto consider = [&](const glm::dvec3& s, const glm::dvec3& t) {
        const glm::dvec3 d = s - t;
        const double dd = glm::dot(d, d);
        if (best < 0 || dd < best) {
            best = dd;
            onSegment = s;
            onTriangle = t;
        }
    };
    consider(p0, ClosestOnTriangle(p0, a, b, c));
    consider(p1, ClosestOnTriangle(p1, a, b, c));
    const glm::dvec3* corners[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
        glm::dvec3 s, t;
        ClosestSegmentSegment(p0, p1, *corners[k], *corners[(k + 1) % 3], s, t);
        consider(s, t);
    }
    return true;
}

}  // namespace sawari
