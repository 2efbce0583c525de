#pragma once
#include "platform/math/Math.h"
#include "platform/physics/Joint.h"

namespace sawari {

// Holds a point of this object's body on a point of another body, free to turn about it (a
// ball joint, as a tow hitch). Without the connected body it holds the point in the world.
class PointJoint final : public Joint {
public:
    Vector3 connectedAnchor{0, 0, 0};  // in the connected body's object space

    // Rebuilds the joint at the next step from the present poses (after moving a body or an
    // anchor).
    void Reconnect();

    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b,
                                             const btTransform& frameA,
                                             const btTransform& frameB) const override;
};

}  // namespace sawari
