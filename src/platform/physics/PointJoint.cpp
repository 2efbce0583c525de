/*
 * Builds the Bullet ball joint of a PointJoint, pinned to the world when there is no second body
 * and otherwise to a point on that body.
 */
#include "platform/physics/PointJoint.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

void PointJoint::Reconnect() {
    link()->dirty = true;
}

std::unique_ptr<btTypedConstraint> PointJoint::Build(btRigidBody& a, btRigidBody* b,
                                                     const btTransform& frameA,
                                                     const btTransform& frameB) const {
    if (!b) return std::make_unique<btPoint2PointConstraint>(a, frameA.getOrigin());
    // The connected body's own point, not where this anchor happens to be now.
    btVector3 pivotB = frameB.getOrigin();
    if (const Rigidbody* other = connectedBody.get()) {
        btVector3 world = ToBt(other->transform().TransformPoint(connectedAnchor));
        // Bullet measures pivots from the centre of mass, not the object's origin. For an
        // unrotated body whose centre is 1 m above its origin, an anchor at the origin becomes (0,
        // -1, 0).
        pivotB = b->getCenterOfMassTransform().inverse() * world;
    }
    return std::make_unique<btPoint2PointConstraint>(a, *b, frameA.getOrigin(), pivotB);
}

}  // namespace sawari
