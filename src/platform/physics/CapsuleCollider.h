#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }  // m, local
    void SetCenter(const Vector3& value) { Change(center_, value); }
    float radius() const { return radius_; }  // m
    void SetRadius(float value) { Change(radius_, value); }
    float height() const { return height_; }  // m, end to end including both caps
    void SetHeight(float value) { Change(height_, value); }
    int direction() const { return direction_; }  // axis of the height: 0 = X, 1 = Y, 2 = Z
    void SetDirection(int value) { Change(direction_, value); }

    Vector3 localCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

    // Radius and half the straight part after scaling.
    void ScaledDimensions(const Vector3& scale, float& r, float& halfSegment) const;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace sawari
