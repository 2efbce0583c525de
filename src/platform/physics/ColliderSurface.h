#pragma once
// The solid shape of a collider as world-space triangles, where the physics world places it: what
// tools that reason about the static world (navigation meshes) stand on and go around. Read-only;
// no Bullet type shows.
#include <array>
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

    // The inside of a box standing upright (one of its axes vertical): its corners in order
    // around (world, at the bottom) and the heights of its bottom and top. Its faces alone
    // leave it hollow; this says where it is solid. False for any other collider.
    static bool UprightBox(const Collider& collider, std::array<Vector3, 4>& footprint,
                           float& bottom, float& top);
};

}  // namespace sawari
