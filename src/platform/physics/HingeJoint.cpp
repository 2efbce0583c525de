#include "platform/physics/HingeJoint.h"

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

namespace {
// Bullet hinges turn about the frame's Z; the joint frames carry the axis along X.
btTransform XToZ(const btTransform& frame) {
    btTransform turn(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
    return frame * turn;
}
}  // namespace

std::unique_ptr<btTypedConstraint> HingeJoint::Build(btRigidBody& a, btRigidBody* b,
                                                     const btTransform& frameA,
                                                     const btTransform& frameB) const {
    // Held to the world: Bullet's fixed body stands at the origin, so frameB is the world pose.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto c = std::make_unique<btHingeConstraint>(a, other, XToZ(frameA), XToZ(frameB));
    c->setLimit(glm::radians(minLimit), glm::radians(maxLimit));
    return c;
}

}  // namespace sawari
