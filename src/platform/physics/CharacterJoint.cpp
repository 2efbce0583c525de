#include "platform/physics/CharacterJoint.h"

#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

std::unique_ptr<btTypedConstraint> CharacterJoint::Build(btRigidBody& a, btRigidBody* b,
                                                         const btTransform& frameA,
                                                         const btTransform& frameB) const {
    // Held to the world: Bullet's fixed body stands at the origin, so frameB is the world pose.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto c = std::make_unique<btConeTwistConstraint>(a, other, frameA, frameB);
    c->setLimit(glm::radians(swing1Limit), glm::radians(swing2Limit), glm::radians(twistLimit));
    return c;
}

}  // namespace sawari
