/*
 * Tests rays and moving spheres against boxes, spheres, capsules and height fields, and rays
 * against triangle meshes too. Both entry points take the ray into the shape's frame, solve it
 * there and turn the answer back by the pose; the fraction needs no change, since a rigid pose
 * keeps proportions along the ray. A moving sphere is handled as a ray of its centre against the
 * shape grown by its radius, so sweeps reuse the ray helpers, while height fields do their own.
 * The helpers write their outputs only on a hit.
 */
#include "platform/physics/bullet/RayShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "platform/physics/bullet/HeightFieldShape.h"

namespace sawari {

namespace {

// Narrows the stretch of the ray that lies between the two faces of each axis; the last axis
// entered gives the face. With half 1, a ray from x -3 along 4 has enter 0.5, exit 1 and normal
// (-1, 0, 0).
bool RayBox(const btVector3& half, const btVector3& o, const btVector3& d, btScalar& t,
            btVector3& n) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - o[i]) / d[i];
        btScalar t1 = (half[i] - o[i]) / d[i];
        btScalar s = -1;  // entering through the low face: normal points down that axis
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // Entering behind the start means the ray starts inside (or the box is behind it).
    if (axis < 0 || enter < 0 || enter > 1) return false;
    t = enter;
    n.setValue(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool RaySphere(const btVector3& c, btScalar r, const btVector3& o, const btVector3& d, btScalar& t,
               btVector3& n) {
    btVector3 m = o - c;
    btScalar cc = m.dot(m) - r * r;
    if (cc <= 0) return false;  // inside
    btScalar a = d.dot(d);
    btScalar b = m.dot(d);
    // From outside, b >= 0 means the ray is not getting nearer to the centre; a is 0 for a ray
    // without length.
    if (b >= 0 || a <= 0) return false;
    btScalar disc = b * b - a * cc;
    if (disc < 0) return false;
    // The smaller root is the entry. With r 1, m (-3, 0, 0) and d (4, 0, 0): a is 16, b -12, cc 8
    // and disc 16, so hit is (12 - 4) / 16 = 0.5.
    btScalar hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > 1) return false;
    t = hit;
    n = (m + d * hit).normalized();
    return true;
}

bool RayCapsule(int axis, btScalar halfSegment, btScalar r, const btVector3& o, const btVector3& d,
                btScalar& t, btVector3& n) {
    // Inside test: distance to the segment.
    btVector3 q = o;
    q[axis] -= std::max(-halfSegment, std::min(halfSegment, o[axis]));
    if (q.length2() <= r * r) return false;
    bool found = false;
    btScalar best = 2;
    btVector3 bestN;
    // The side: the cylinder of the other two axes.
    int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
    btScalar A = d[a1] * d[a1] + d[a2] * d[a2];
    btScalar B = o[a1] * d[a1] + o[a2] * d[a2];
    btScalar C = o[a1] * o[a1] + o[a2] * o[a2] - r * r;
    if (A > 1e-12f) {
        btScalar disc = B * B - A * C;
        if (disc >= 0) {
            btScalar hit = (-B - std::sqrt(disc)) / A;
            // A crossing of the endless cylinder beyond the segment is not on the capsule's side;
            // the end spheres below settle that ray.
            btScalar along = o[axis] + d[axis] * hit;
            if (hit >= 0 && hit <= 1 && along >= -halfSegment && along <= halfSegment) {
                best = hit;
                bestN = o + d * hit;
                bestN[axis] = 0;
                found = true;
            }
        }
    }
    // Each end sphere is half buried in the capsule, but a ray from outside crosses the outer
    // surface before the buried part, so the smallest fraction is the entry.
    for (btScalar end : {-halfSegment, halfSegment}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        btScalar hit;
        btVector3 hn;
        if (RaySphere(c, r, o, d, hit, hn) && hit < best) {
            best = hit;
            bestN = hn;
            found = true;
        }
    }
    if (!found) return false;
    t = best;
    n = bestN.normalized();
    return true;
}

// Keeps the nearest hit of Bullet's triangle walk. The returned fraction becomes the limit later
// triangles must beat. The flag keeps each triangle's own normal, which RayCastShape then turns
// against the ray.
class NearestTriangle final : public btTriangleRaycastCallback {
public:
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal) {}
    btScalar reportHit(const btVector3& normal, btScalar f, int, int) override {
        if (f < m_hitFraction) {
            m_hitFraction = f;
            hitNormal = normal;
            hit = true;
        }
        return m_hitFraction;
    }
    bool hit = false;
    btVector3 hitNormal;
};

// Ray against the Minkowski sum of a box and a sphere: the box grown along each axis in turn,
// and a capsule along each of its twelve edges.
bool RayRoundedBox(const btVector3& half, btScalar r, const btVector3& o, const btVector3& d,
                   btScalar& t) {
    // Most rays miss the bounding box or enter through a flat face: settle those first.
    btVector3 bound = half + btVector3(r, r, r);
    // RayBox reports no hit from inside, so a start within the bounding box but outside the
    // rounded corners must skip the shortcut.
    bool insideBound = std::fabs(o.x()) <= bound.x() && std::fabs(o.y()) <= bound.y() &&
                       std::fabs(o.z()) <= bound.z();
    if (!insideBound) {
        btScalar enter;
        btVector3 n;
        if (!RayBox(bound, o, d, enter, n)) return false;
        btVector3 p = o + d * enter;
        int face = n.x() != 0 ? 0 : (n.y() != 0 ? 1 : 2);
        int j = (face + 1) % 3, k = (face + 2) % 3;
        // With half 1 and r 0.5, entry at 0.8 on both other axes is on the flat part; at 1.3 the
        // true surface lies further in and the pieces below decide.
        if (std::fabs(p[j]) <= half[j] && std::fabs(p[k]) <= half[k]) {
            t = enter;
            return true;
        }
    }
    bool found = false;
    btScalar best = 2;
    for (int i = 0; i < 3; ++i) {
        btVector3 grown = half;
        grown[i] += r;
        btScalar hit;
        btVector3 n;
        if (RayBox(grown, o, d, hit, n) && hit < best) {
            best = hit;
            found = true;
        }
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (btScalar sj : {-1.0f, 1.0f}) {
            for (btScalar sk : {-1.0f, 1.0f}) {
                btVector3 offset(0, 0, 0);
                offset[j] = sj * half[j];
                offset[k] = sk * half[k];
                // Shifting the start by the offset puts the edge on the axis through the origin,
                // where RayCapsule expects it. The sign pairs give 4 edges per axis, and the
                // capsules' round ends cover the box's corners.
                if (RayCapsule(i, half[i], r, o - offset, d, hit, n) && hit < best) {
                    best = hit;
                    found = true;
                }
            }
        }
    }
    if (found) t = best;
    return found;
}

btVector3 ClosestOnSegment(int axis, btScalar halfSegment, const btVector3& p) {
    btVector3 q(0, 0, 0);
    q[axis] = std::max(-halfSegment, std::min(halfSegment, p[axis]));
    return q;
}

}  // namespace

// Returns whether the shape's type is handled, not whether it was hit: a miss gives true with
// result.hit false. Other types, triangle meshes among them, give false and an empty result.
bool SphereSweepShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                      const btVector3& to, btScalar radius, SphereSweepResult& result) {
    btTransform inv = pose.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * (to - from);
    result = SphereSweepResult{};
    btScalar t = 0;
    btVector3 n;
    // `closest(p)`: the nearest point of the shape to a local point p.
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            auto closest = [&](const btVector3& p) {
                btVector3 q = p;
                q.setMax(-half);
                q.setMin(half);
                return q;
            };
            if ((o - closest(o)).length2() < radius * radius) {
                result.startsInside = true;
                return true;
            }
            if (!RayRoundedBox(half, radius, o, d, t)) return true;
            btVector3 centre = o + d * t;
            // RayRoundedBox gives no normal, so it comes from the nearest box point. With half 1,
            // radius 0.5 and centre (1.3, 1.4, 0), q is (1, 1, 0) and n is (0.6, 0.8, 0).
            btVector3 q = closest(centre);
            n = (centre - q).normalized();
            result.point = pose * q;
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar R = static_cast<const btSphereShape&>(shape).getRadius();
            if (o.length2() < (R + radius) * (R + radius)) {
                result.startsInside = true;
                return true;
            }
            if (!RaySphere(btVector3(0, 0, 0), R + radius, o, d, t, n)) return true;
            // The ray met a sphere of both radii together, but the contact lies on the shape: with
            // R 2 and radius 0.5 the centre stops at 2.5 and the point is at 2.
            result.point = pose * (n * R);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            int axis = c.getUpAxis();
            btScalar R = c.getRadius() + radius;
            if ((o - ClosestOnSegment(axis, c.getHalfHeight(), o)).length2() < R * R) {
                result.startsInside = true;
                return true;
            }
            if (!RayCapsule(axis, c.getHalfHeight(), R, o, d, t, n)) return true;
            btVector3 centre = o + d * t;
            // n runs from the segment to the centre, so the shape's own radius along it reaches
            // the capsule's surface.
            result.point =
                pose * (ClosestOnSegment(axis, c.getHalfHeight(), centre) + n * c.getRadius());
            break;
        }
        case TERRAIN_SHAPE_PROXYTYPE: {
            static_cast<const HeightFieldShape&>(shape).SphereSweep(o, d, radius, result);
            if (result.hit) {
                result.point = pose * result.point;
                result.normal = pose.getBasis() * result.normal;
            }
            return true;
        }
        default:
            return false;
    }
    result.hit = true;
    result.fraction = t;
    result.normal = pose.getBasis() * n;
    return true;
}

// Unlike in SphereSweepShape, false covers both a miss and a type not handled, and fraction and
// normal then keep their old values.
bool RayCastShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& normal) {
    btTransform inv = pose.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * (to - from);
    btScalar t = 0;
    btVector3 n;
    bool hit = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = RayBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, t,
                         n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = RaySphere(btVector3(0, 0, 0),
                            static_cast<const btSphereShape&>(shape).getRadius(), o, d, t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            hit = RayCapsule(c.getUpAxis(), c.getHalfHeight(), c.getRadius(), o, d, t, n);
            break;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
            // Bullet's callback takes two end points, not a start and a direction. Its fraction
            // starts at 1, so hit is what tells whether a triangle was met.
            NearestTriangle cb(o, o + d);
            const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(shape))
                .performRaycast(&cb, o, o + d);
            hit = cb.hit;
            t = cb.m_hitFraction;
            n = cb.hitNormal.normalized();
            // Face the normal against the ray, whichever side was hit.
            if (n.dot(d) > 0) n = -n;
            break;
        }
        case TERRAIN_SHAPE_PROXYTYPE:
            // Every height field in our worlds is ours.
            hit = static_cast<const HeightFieldShape&>(shape).Raycast(o, d, t, n);
            break;
        default:
            return false;
    }
    if (!hit) return false;
    fraction = t;
    normal = pose.getBasis() * n;
    return true;
}

}  // namespace sawari
