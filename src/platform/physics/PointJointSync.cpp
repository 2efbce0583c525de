// The physics world's side of point joints.
#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace sawari {

namespace {

// Gives null unless the body is registered, built and in the Bullet world, so a constraint is not
// made on a body that is not simulated.
btRigidBody* LiveBody(Rigidbody* body) {
    if (!body || !body->link() || !body->link()->registered) return nullptr;
    btRigidBody* rb = body->link()->rb.get();
    return rb && rb->isInWorld() ? rb : nullptr;
}

}  // namespace

void PhysicsWorld::Add(PointJoint& j) {
    JointLink& L = *j.link();
    if (L.registered) return;
    L.world = this;
    L.registered = true;
    L.dirty = true;
    impl_->joints.push_back(&j);
}

void PhysicsWorld::Remove(PointJoint& j) {
    JointLink& L = *j.link();
    if (!L.registered) return;
    impl_->DropJoint(j);
    L.registered = false;
    auto& list = impl_->joints;
    list.erase(std::remove(list.begin(), list.end(), &j), list.end());
}

void WorldImpl::DropJoint(PointJoint& j) {
    JointLink& L = *j.link();
    // The world keeps a plain pointer to the constraint, so it is taken out before being freed.
    if (L.constraint) world.removeConstraint(L.constraint.get());
    L.constraint.reset();
    L.a = L.b = nullptr;
}

void WorldImpl::DropJointsOf(const btRigidBody* rb) {
    // A dropped joint has null for both bodies, so a null argument would match it.
    if (!rb) return;
    for (PointJoint* j : joints) {
        JointLink& L = *j->link();
        if (L.a == rb || L.b == rb) {
            DropJoint(*j);
            L.dirty = true;  // made again once the body is back
        }
    }
}

void WorldImpl::SyncJoints() {
    for (PointJoint* j : joints) {
        JointLink& L = *j->link();
        Rigidbody* own = j->gameObject().GetComponent<Rigidbody>();
        btRigidBody* a = LiveBody(own);
        btRigidBody* b = LiveBody(j->connectedBody.get());
        // A changed body or a dirty flag makes the old constraint stale. It goes first, so that
        // the code below can make a new one in the same pass.
        if (L.constraint && (L.a != a || L.b != b || L.dirty)) DropJoint(*j);
        if (L.constraint || !a || !b || a == b) continue;
        // Pivots in each body's centre-of-mass frame, from where the anchors are now.
        btVector3 worldA = ToBt(j->transform().TransformPoint(j->anchor));
        btVector3 worldB = ToBt(j->connectedBody->transform().TransformPoint(j->connectedAnchor));
        // With unrotated bodies centred at x = 10 and x = 15 and both anchors at x = 12, the
        // pivots are 2 and -3 along x.
        btVector3 pivotA = a->getCenterOfMassTransform().inverse() * worldA;
        btVector3 pivotB = b->getCenterOfMassTransform().inverse() * worldB;
        L.constraint = std::make_unique<btPoint2PointConstraint>(*a, *b, pivotA, pivotB);
        // Bullet's flag disables collision between the linked bodies, hence the negation.
        world.addConstraint(L.constraint.get(), !j->enableCollision);
        // A sleeping body would not respond to the new joint until something else woke it.
        a->activate(true);
        b->activate(true);
        L.a = a;
        L.b = b;
        L.dirty = false;
    }
}

}  // namespace sawari
