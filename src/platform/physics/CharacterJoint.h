#pragma once
#include "platform/physics/Joint.h"

namespace sawari {

// A ball joint with a cone: the limb swings up to two angles about the axes across `axis` and
// twists about `axis` itself (shoulders, hips, neck).
class CharacterJoint final : public Joint {
public:
    float swing1Limit = 45;  // degrees
    float swing2Limit = 45;  // degrees
    float twistLimit = 20;   // degrees each way

    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b,
                                             const btTransform& frameA,
                                             const btTransform& frameB) const override;
};

}  // namespace sawari
