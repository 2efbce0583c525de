#include "platform/physics/bullet/SphereTriangle.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <initializer_list>

namespace sawari {

namespace {

// First t in [0, best) at which the centre o + t·d comes within r of the segment p–q; a
// start within r is not a touch (the caller starts clear).
bool SweepSphereSegment(const glm::dvec3& o, const glm::dvec3& d, double r, const glm::dvec3& p,
                        const glm::dvec3& q, double& best) {
    const glm::dvec3 e = q - p;
    const double ee = glm::dot(e, e);
    const glm::dvec3 m = o - p;
    bool found = false;
    if (ee > 0) {
        // The side: the part of m + t·d across the segment's line, of length r.
        const double md = glm::dot(m, e), dd = glm::dot(d, e);
        const double A = ee * glm::dot(d, d) - dd * dd;
        const double B = ee * glm::dot(m, d) - md * dd;
        const double C = ee * (glm::dot(m, m) - r * r) - md * md;
        if (A > 0 && C > 0 && B < 0) {
            const double disc = B * B - A * C;
            if (disc >= 0) {
                const double t = (-B - std::sqrt(disc)) / A;
                const double along = md + t * dd;
                if (t >= 0 && t < best && along >= 0 && along <= ee) {
                    best = t;
                    found = true;
                }
            }
        }
    }
    // The ends: a sphere of r about each.
    for (const glm::dvec3& v : {p, q}) {
        const glm::dvec3 mv = o - v;
        const double a = glm::dot(d, d), b = glm::dot(mv, d), c = glm::dot(mv, mv) - r * r;
        if (a <= 0 || c <= 0 || b >= 0) continue;
        const double disc = b * b - a * c;
        if (disc < 0) continue;
        const double t = (-b - std::sqrt(disc)) / a;
        if (t >= 0 && t < best) {
            best = t;
            found = true;
        }
    }
    return found;
}

}  // namespace

glm::dvec3 ClosestOnTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b,
                             const glm::dvec3& c) {
    // By the region of the triangle's plane p falls in (Ericson, Real-Time Collision Detection,
    // 5.1.5).
    const glm::dvec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const glm::dvec3 bp = p - b;
    const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const glm::dvec3 cp = p - c;
    const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const double denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

bool SweepSphereTriangle(const glm::dvec3& o, const glm::dvec3& d, double r, const glm::dvec3& a,
                         const glm::dvec3& b, const glm::dvec3& c, double& t, glm::dvec3& point) {
    glm::dvec3 n = glm::cross(b - a, c - a);
    const double area2 = glm::dot(n, n);
    if (area2 > 0) {
        n /= std::sqrt(area2);
        double s0 = glm::dot(o - a, n);
        if (s0 < 0) {
            n = -n;
            s0 = -s0;
        }
        const double closing = -glm::dot(d, n);
        // The face: the centre reaches r above the plane; a touch inside the triangle there is
        // the first (no part of the triangle is nearer than its plane).
        if (closing > 0 && s0 >= r) {
            const double tf = (s0 - r) / closing;
            if (tf > 1) return false;
            const glm::dvec3 p = o + d * tf - n * r;
            const glm::dvec3 q = ClosestOnTriangle(p, a, b, c);
            const glm::dvec3 off = p - q;
            if (glm::dot(off, off) <= 1e-14) {  // on the triangle, to a tenth of a micrometre
                t = tf;
                point = p;
                return true;
            }
        } else if (closing <= 0 && s0 > r) {
            return false;  // moving along or away from the plane, clear of it
        }
    }
    // The rim: an edge or a corner.
    double best = 1 + 1e-12;
    bool found = false;
    const glm::dvec3* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        found |= SweepSphereSegment(o, d, r, *corners[i], *corners[(i + 1) % 3], best);
    }
    if (!found || best > 1) return false;
    t = best;
    point = ClosestOnTriangle(o + d * t, a, b, c);
    return true;
}

}  // namespace sawari
