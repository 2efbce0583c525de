/*
 * Turns the collider's radius and a scale into a Bullet sphere; the centre is not applied here.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

namespace {
// Signs drop out: radius 0.5 at scale (1, -3, 2) gives 1.5.
float ScaledRadius(float radius, const Vector3& scale) {
    Vector3 s = glm::abs(scale);
    return std::fabs(radius) * std::max(s.x, std::max(s.y, s.z));
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A zero radius or scale still yields a sphere of 1e-4.
    return std::make_unique<btSphereShape>(std::max(ScaledRadius(radius_, scale), 1e-4f));
}

}  // namespace sawari
