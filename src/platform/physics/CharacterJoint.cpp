#include "platform/physics/CharacterJoint.h"

#include "platform/physics/PhysicsInternal.h"

namespace sawari {

std::unique_ptr<btTypedConstraint> CharacterJoint::Build(btRigidBody& a, btRigidBody* b,
                                                         const btTransform& frameA,
                                                         const btTransform& frameB) const {
    std::unique_ptr<btConeTwistConstraint> c =
        b ? std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB)
          : std::make_unique<btConeTwistConstraint>(a, frameA);
    c->setLimit(glm::radians(swing1Limit), glm::radians(swing2Limit), glm::radians(twistLimit));
    return c;
}

}  // namespace sawari
