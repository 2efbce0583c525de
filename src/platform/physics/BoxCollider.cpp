#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    Vector3 half = glm::abs(size_ * scale) * 0.5f;
    half = glm::max(half, Vector3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the outer size and rounds the corners by the margin: keep it small.
    float smallest = std::min(half.x, std::min(half.y, half.z));
    box->setMargin(std::min(0.02f, 0.2f * smallest));
    return box;
}

}  // namespace sawari
