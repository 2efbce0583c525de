#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class SphereCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};  // m, local
    float radius = 0.5f;      // m; scaled by the largest axis of the world scale

    ShapeParams shapeParams() const override;
    Vector3 localCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace sawari
