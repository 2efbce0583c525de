/*
 * Ties a collider component to the physics world through its ColliderLink. Enabling adds it to the
 * world, disabling or destroying removes it, and setters that change a value raise flags on the
 * link for the world to act on later. Both attachedRigidbody and bounds consult the link first, so
 * their answers depend on what is stored there.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsInternal.h"

namespace sawari {

Collider::Collider() : link_(std::make_unique<ColliderLink>()) {
    // Ids name pairs (ignore lists, trigger overlaps); they are never reused.
    static uint32_t next = 1;
    link_->id = next++;
}
// Defined here because the header only forward-declares ColliderLink, which unique_ptr must see
// whole to delete.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool value) {
    Change(isTrigger_, value);
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    if (material == sharedMaterial_) return;
    sharedMaterial_ = std::move(material);
    MarkShapeChanged();  // the surface's friction is set when placed
}

void Collider::MarkShapeChanged() {
    ColliderLink& L = *link_;
    L.shapeChanged = true;
    L.needsResolve = true;
    if (L.registered && L.world) L.world->MarkStructureChanged();
}

void Collider::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Until the collider is marked as placed, the link's body is not used and the parents are
    // searched instead.
    if (link_->placed) return link_->body;
    return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    Vector3 c = t.position() + t.rotation() * (localCenter() * scale);
    // Without a built shape the box shrinks to a point at the scaled, rotated centre.
    if (!link_->shape) return Bounds{c, Vec3::zero};
    btVector3 lo, hi;
    link_->shape->getAabb(ToBt(c, t.rotation()), lo, hi);
    return Bounds{FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

}  // namespace sawari
