#include "platform/physics/MeshCollider.h"

#include <utility>

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

namespace {
// Bullet's mesh shape only points at its triangles: keep them alive with it.
struct MeshStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};
class OwnedMeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshStorage{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};
}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    size_t triangles = indices.size() / 3;
    // A mirrored mesh turns its faces inside out: swapping two corners turns them back.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t t = 0; t < triangles; ++t) {
        uint32_t i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
        if (mirrored) std::swap(i1, i2);
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
        mesh->addTriangle(ToBt(vertices[i0] * scale), ToBt(vertices[i1] * scale),
                          ToBt(vertices[i2] * scale), false);
    }
    if (mesh->getNumTriangles() == 0) {
        // Bullet cannot build a tree over nothing: a tiny sphere stands in for an empty mesh.
        return std::make_unique<btSphereShape>(1e-4f);
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace sawari
