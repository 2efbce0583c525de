#include "platform/physics/PointJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldImpl.h"

namespace sawari {

PointJoint::PointJoint() : link_(std::make_unique<JointLink>()) {}

PointJoint::~PointJoint() = default;

void PointJoint::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void PointJoint::OnDisable() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void PointJoint::OnDestroy() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

bool PointJoint::connected() const {
    return link_->constraint != nullptr;
}

void PointJoint::Reconnect() {
    link_->dirty = true;
}

}  // namespace sawari
