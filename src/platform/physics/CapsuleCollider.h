#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class CapsuleCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};  // m, local
    float radius = 0.5f;      // m
    float height = 2.0f;      // m, end to end including both caps
    int direction = 1;        // axis of the height: 0 = X, 1 = Y, 2 = Z

    ShapeParams shapeParams() const override;
    Vector3 localCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

    // Radius and half the straight part after scaling.
    void ScaledDimensions(const Vector3& scale, float& r, float& halfSegment) const;
};

}  // namespace sawari
