#pragma once
#include "platform/physics/Joint.h"

namespace sawari {

// Turns about `axis` only, between two angles (knees, elbows).
class HingeJoint final : public Joint {
public:
    float minLimit = -90;  // degrees
    float maxLimit = 0;    // degrees

    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b,
                                             const btTransform& frameA,
                                             const btTransform& frameB) const override;
};

}  // namespace sawari
