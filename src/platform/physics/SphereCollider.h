#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }  // m, local
    void SetCenter(const Vector3& value) { Change(center_, value); }
    // m; scaled by the largest axis of the world scale
    float radius() const { return radius_; }
    void SetRadius(float value) { Change(radius_, value); }

    Vector3 localCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace sawari
