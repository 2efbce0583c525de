/*
 * Holds a box's local centre and full edge lengths. Both setters go through Change, so setting an
 * equal value does nothing and a real change marks the shape for rebuilding.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sawari {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }  // m, local
    void SetCenter(const Vector3& value) { Change(center_, value); }
    const Vector3& size() const { return size_; }  // m, local
    void SetSize(const Vector3& value) { Change(size_, value); }

    Vector3 localCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

}  // namespace sawari
