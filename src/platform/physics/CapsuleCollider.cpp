/*
 * Turns the capsule's radius, height and direction into a Bullet shape at the object's scale, with
 * ScaledDimensions doing the sizing; Bullet wants the straight part's full length, hence twice the
 * half.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

void CapsuleCollider::ScaledDimensions(const Vector3& scale, float& r, float& halfSegment) const {
    int axis = direction_ < 0 || direction_ > 2 ? 1 : direction_;
    Vector3 s = glm::abs(scale);
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Radius 0.5, height 2 along Y and scale (1, 2, 3) give r = 1.5 and a half segment of 2 - 1.5
    // = 0.5.
    r = std::max(std::fabs(radius_) * across, 1e-4f);
    // A height below two radii leaves a sphere.
    halfSegment = std::max(std::fabs(height_) * along * 0.5f - r, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r = 0, half = 0;
    ScaledDimensions(scale, r, half);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, 2 * half);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, 2 * half);
        default:
            return std::make_unique<btCapsuleShape>(r, 2 * half);
    }
}

}  // namespace sawari
