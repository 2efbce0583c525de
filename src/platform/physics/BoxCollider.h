#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class BoxCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};  // m, local
    Vector3 size{1, 1, 1};    // m, local

    ShapeParams shapeParams() const override;
    Vector3 localCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace sawari
