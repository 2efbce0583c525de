/*
 * Puts a joint on the scene's PhysicsWorld list when it is enabled and takes it off on disable or
 * destroy; the constraint itself lives in the JointLink and is null while unbuilt.
 */
#include "platform/physics/Joint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

Joint::Joint() : link_(std::make_unique<JointLink>()) {}
Joint::~Joint() = default;

void Joint::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void Joint::OnDestroy() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

bool Joint::connected() const {
    return link_->constraint != nullptr;
}

}  // namespace sawari
