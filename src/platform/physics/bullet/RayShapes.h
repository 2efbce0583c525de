#pragma once
// Exact ray tests against single collider shapes. Bullet's general convex ray cast iterates to a
// tolerance that grows with the shape's size, which on a large ground box is millimetres of
// noise under a wheel; these solve the box, sphere and capsule in closed form instead, and walk a
// height field's cells under the ray.
#include <btBulletDynamicsCommon.h>

namespace sawari {

// Ray from `from` to `to` (world) against `shape` at `pose`. On a hit, `fraction` in [0, 1]
// along the ray and the world `normal`. A ray starting inside a solid does not hit it.
bool RayCastShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& normal);

// A sphere of `radius` swept from `from` to `to` (its centre) against a box, sphere, capsule or
// height field, in closed form. Returns false for other shapes (the caller falls back to
// Bullet). Otherwise `startsInside` tells whether the sphere overlaps the shape at the start, and
// `hit` whether and where it touches it later: `fraction`, the touching `point` and the world
// `normal`.
struct SphereSweepResult {
    bool startsInside = false;
    bool hit = false;
    btScalar fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};
bool SphereSweepShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                      const btVector3& to, btScalar radius, SphereSweepResult& result);

}  // namespace sawari
