#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace sawari {

// A static triangle mesh for ground and buildings. Set the mesh before the collider is enabled,
// or call MarkMeshChanged() after editing it.
class MeshCollider final : public Collider {
public:
    std::vector<Vector3> vertices;  // m, local
    std::vector<uint32_t> indices;  // three per triangle

    void MarkMeshChanged() { MarkShapeChanged(); }

    Vector3 localCenter() const override { return Vec3::zero; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace sawari
