#pragma once
// The solid shape of a collider as world-space triangles, where the physics world places it: what
// tools that reason about the static world (navigation meshes) stand on and go around. Read-only;
// no Bullet type shows.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class Collider;

class ColliderSurface {
public:
    // A solid collider that never moves: not a trigger and no rigidbody on it or above it.
    static bool IsStatic(const Collider& collider);

    // Appends the collider's triangles: vertices in world metres, three indices per triangle
    // into `vertices`. Boxes close on all six faces; spheres and capsules are faceted with
    // `segments` around; height fields and meshes keep their own triangles. Returns the triangles
    // added (none for a collider type without a solid shape or an empty mesh).
    static size_t AppendTriangles(const Collider& collider, std::vector<Vector3>& vertices,
                                  std::vector<uint32_t>& indices, int segments = 8);
};

}  // namespace sawari
