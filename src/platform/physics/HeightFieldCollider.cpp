#include "platform/physics/HeightFieldCollider.h"

#include "platform/physics/HeightFieldShape.h"
#include "platform/physics/PhysicsInternal.h"

namespace sawari {

Collider::ShapeParams HeightFieldCollider::shapeParams() const {
    return {static_cast<float>(heightsVersion_),
            static_cast<float>(grid.columns),
            static_cast<float>(grid.rows),
            grid.cellSize,
            grid.origin.x,
            grid.origin.y,
            grid.origin.z,
            static_cast<float>(grid.heights.size())};
}

Vector3 HeightFieldCollider::localCenter() const {
    if (!grid.IsValid()) return grid.origin;
    Vector2 size = grid.extent();
    return grid.origin +
           Vector3(size.x * 0.5f, (grid.MinHeight() + grid.MaxHeight()) * 0.5f, size.y * 0.5f);
}

std::unique_ptr<btCollisionShape> HeightFieldCollider::BuildShape(const Vector3& scale) const {
    // Bullet cannot build a field over fewer than two points a side: a tiny sphere stands in.
    if (!grid.IsValid()) return std::make_unique<btSphereShape>(1e-4f);
    return std::make_unique<HeightFieldShape>(grid, ToBt(scale));
}

}  // namespace sawari
