/*
 * Turns a collider into world-space triangles by finding its concrete type and passing it to a
 * matching Append function. Each of those reads the collider's transform and appends to the
 * caller's two buffers, offsetting its indices by the vertices already there, so several colliders
 * can share one pair of buffers. Spheres and capsules meet in AppendRound, while the others build
 * their own corners. Sizing has to follow the same rules as the physics shapes, so a change on one
 * side needs its match on the other.
 */
#include "platform/physics/ColliderSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sawari {

namespace {

uint32_t Push(std::vector<Vector3>& vertices, const Vector3& v) {
    vertices.push_back(v);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Triangle(std::vector<uint32_t>& indices, uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

size_t AppendBox(const BoxCollider& box, std::vector<Vector3>& vertices,
                 std::vector<uint32_t>& indices) {
    const Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion r = t.rotation();
    // The local centre is scaled, then turned, then moved; turning first would apply the scale
    // along the wrong axes.
    const Vector3 centre = t.position() + r * (box.center * scale);
    const Vector3 half = glm::abs(box.size * scale) * 0.5f;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        Vector3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                       (i & 4) ? half.z : -half.z);
        vertices.push_back(centre + r * corner);
    }
    // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z; two triangles per face.
    static constexpr uint32_t kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                              {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // Each face goes round its four corners and is cut along the diagonal from f[0] to f[2]. Face
    // {0, 2, 6, 4} has bit 0 clear throughout, so it is the -x side, split into 0-2-6 and 0-6-4.
    for (const auto& f : kFaces) {
        Triangle(indices, base + f[0], base + f[1], base + f[2]);
        Triangle(indices, base + f[0], base + f[2], base + f[3]);
    }
    return 12;
}

// A sphere (halfSegment 0) or a capsule around `axis`: rings of `segments` points between two
// poles.
size_t AppendRound(const Vector3& centre, const Vector3& axis, const Vector3& side, float radius,
                   float halfSegment, int segments, std::vector<Vector3>& vertices,
                   std::vector<uint32_t>& indices) {
    segments = std::max(segments, 3);
    // `axis` and `side` must be unit length and at right angles, or the rings come out skewed or
    // the wrong size.
    const Vector3 other = glm::cross(axis, side);
    // Latitudes of each hemisphere's rings, from the equator towards the pole.
    static constexpr float kLatitudes[] = {0.0f, 45.0f};
    struct Ring {
        float along, radius;
    };
    Ring rings[4];
    int count = 0;
    // Rings run from bottom to top: 45 degrees below, lower equator, upper equator, 45 degrees
    // above. With radius 1 and halfSegment 0.5 they lie at -1.21, -0.5, 0.5 and 1.21 along the
    // axis.
    for (int i = 1; i >= 0; --i) {
        float lat = kLatitudes[i] * Mathf::Deg2Rad;
        rings[count++] = {-halfSegment - radius * std::sin(lat), radius * std::cos(lat)};
    }
    for (int i = 0; i < 2; ++i) {
        float lat = kLatitudes[i] * Mathf::Deg2Rad;
        rings[count++] = {halfSegment + radius * std::sin(lat), radius * std::cos(lat)};
    }
    const uint32_t bottom = Push(vertices, centre - axis * (halfSegment + radius));
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (const Ring& ring : rings) {
        for (int k = 0; k < segments; ++k) {
            // Points lie on the true surface, so the flat facets cut inside it: with 8 segments
            // the middle of an equator edge is at cos(22.5 degrees) = 0.92 of the radius.
            float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
            vertices.push_back(centre + axis * ring.along +
                               (side * std::cos(a) + other * std::sin(a)) * ring.radius);
        }
    }
    const uint32_t top = Push(vertices, centre + axis * (halfSegment + radius));
    const uint32_t n = static_cast<uint32_t>(segments);
    // The wrap by n joins the last point of a ring to its first.
    auto at = [&](uint32_t ring, uint32_t k) { return first + ring * n + k % n; };
    for (uint32_t k = 0; k < n; ++k) {
        Triangle(indices, bottom, at(0, k + 1), at(0, k));
        for (uint32_t ring = 0; ring + 1 < 4; ++ring) {
            Triangle(indices, at(ring, k), at(ring, k + 1), at(ring + 1, k + 1));
            Triangle(indices, at(ring, k), at(ring + 1, k + 1), at(ring + 1, k));
        }
        Triangle(indices, top, at(3, k), at(3, k + 1));
    }
    // Each segment has one triangle at either pole and two in each of the three bands between
    // rings, so 8 segments give 64. For a sphere the two equators coincide, and the middle band's
    // triangles have no area but are still counted.
    return static_cast<size_t>(n) * 8;
}

size_t AppendSphere(const SphereCollider& sphere, int segments, std::vector<Vector3>& vertices,
                    std::vector<uint32_t>& indices) {
    const Transform& t = sphere.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion r = t.rotation();
    const Vector3 s = glm::abs(scale);
    // The result stays a sphere under uneven scale, so the largest factor wins: radius 0.5 at
    // scale (1, 2, 3) becomes 1.5.
    const float radius = std::fabs(sphere.radius) * std::max(s.x, std::max(s.y, s.z));
    return AppendRound(t.position() + r * (sphere.center * scale), r * Vec3::up, r * Vec3::right,
                       radius, 0.0f, segments, vertices, indices);
}

size_t AppendCapsule(const CapsuleCollider& capsule, int segments, std::vector<Vector3>& vertices,
                     std::vector<uint32_t>& indices) {
    const Transform& t = capsule.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion r = t.rotation();
    float radius = 0, halfSegment = 0;
    capsule.ScaledDimensions(scale, radius, halfSegment);
    // The same fallback to Y as in ScaledDimensions; were they to differ, the size would be worked
    // out for one axis and the capsule laid along another.
    const int axis = capsule.direction < 0 || capsule.direction > 2 ? 1 : capsule.direction;
    Vector3 along(0), side(0);
    along[axis] = 1;
    side[(axis + 1) % 3] = 1;
    return AppendRound(t.position() + r * (capsule.center * scale), r * along, r * side, radius,
                       halfSegment, segments, vertices, indices);
}

size_t AppendHeightField(const HeightFieldCollider& field, std::vector<Vector3>& vertices,
                         std::vector<uint32_t>& indices) {
    const HeightGrid& grid = field.grid;
    if (!grid.IsValid()) return 0;
    const Transform& t = field.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 size = glm::abs(scale);
    const Quaternion r = t.rotation();
    // The physics world centres the field on its box and stretches it by the scale's size.
    const Vector3 centre = field.localCenter();
    const Vector3 origin = t.position() + r * (centre * scale);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int z = 0; z < grid.rows; ++z) {
        for (int x = 0; x < grid.columns; ++x) {
            // `size` is unsigned, so a negative scale moves the field without mirroring it: with x
            // scale -2, centre 5 and point 6 the result is -10 + 1 * 2 = -8, not -12.
            vertices.push_back(origin + r * ((grid.Point(x, z) - centre) * size));
        }
    }
    const uint32_t columns = static_cast<uint32_t>(grid.columns);
    for (int z = 0; z < grid.cellsZ(); ++z) {
        for (int x = 0; x < grid.cellsX(); ++x) {
            int cell[2][3][2];
            HeightGrid::CellTriangles(x, z, cell);
            for (const auto& tri : cell) {
                // Each corner is an (x, z) pair, and vertices were pushed row by row, so its index
                // is z * columns + x.
                Triangle(indices, base + static_cast<uint32_t>(tri[0][1]) * columns + tri[0][0],
                         base + static_cast<uint32_t>(tri[1][1]) * columns + tri[1][0],
                         base + static_cast<uint32_t>(tri[2][1]) * columns + tri[2][0]);
            }
        }
    }
    return static_cast<size_t>(grid.cellsX()) * grid.cellsZ() * 2;
}

size_t AppendMesh(const MeshCollider& mesh, std::vector<Vector3>& vertices,
                  std::vector<uint32_t>& indices) {
    const Transform& t = mesh.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion r = t.rotation();
    const Vector3 origin = t.position();
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // Every vertex is copied, even unused ones, so the mesh's own indices need only `base` added.
    for (const Vector3& v : mesh.vertices) vertices.push_back(origin + r * (v * scale));
    size_t added = 0;
    const size_t count = mesh.vertices.size();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // The physics world skips triangles that point past the vertices; so do we.
        if (a >= count || b >= count || c >= count) continue;
        Triangle(indices, base + a, base + b, base + c);
        ++added;
    }
    return added;
}

}  // namespace

// AppendTriangles does not ask this, so a caller that wants only the static world must test first.
bool ColliderSurface::IsStatic(const Collider& collider) {
    // The parents rather than the body the last step placed it on: a collider moved under a
    // body since moves with it from the next step.
    return !collider.isTrigger && collider.GetComponentInParent<Rigidbody>() == nullptr;
}

// The buffers are added to, never cleared. A type that matches none of the casts leaves them
// untouched and returns 0.
size_t ColliderSurface::AppendTriangles(const Collider& collider, std::vector<Vector3>& vertices,
                                        std::vector<uint32_t>& indices, int segments) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return AppendBox(*box, vertices, indices);
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return AppendSphere(*sphere, segments, vertices, indices);
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        return AppendCapsule(*capsule, segments, vertices, indices);
    }
    if (auto* field = dynamic_cast<const HeightFieldCollider*>(&collider)) {
        return AppendHeightField(*field, vertices, indices);
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        return AppendMesh(*mesh, vertices, indices);
    }
    return 0;
}

}  // namespace sawari
