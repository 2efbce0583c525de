#include "platform/physics/HeightFieldCollider.h"

#include "platform/physics/bullet/HeightFieldShape.h"
#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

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
