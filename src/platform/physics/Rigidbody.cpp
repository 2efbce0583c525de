/*
 * Carries out a rigid body's operations on its Bullet counterpart. They mostly go through Live,
 * which returns null while there is no registered, built body; getters then mostly fall back on
 * the transform or on values kept in BodyLink, and forces are dropped. Bullet places a body at its
 * centre of mass while callers think in the object's origin, so positions are converted with the
 * stored centre. A transform written since the last step overrides Bullet's pose, and MovePosition
 * and MoveRotation only leave targets for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/PhysicsInternal.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

namespace {
// The Bullet body when it is in the world, with the latest settings applied.
btRigidBody* Live(const Rigidbody& b) {
    BodyLink& L = *b.link();
    if (!L.registered || !L.rb) return nullptr;
    // Settings are plain public fields with no setters, so they are passed on at each access; a
    // mass changed just before AddForce already counts. The cast is there because const getters
    // come this way too.
    L.world->impl().ApplySettings(const_cast<Rigidbody&>(b));
    return L.rb.get();
}

// A force mode as Bullet takes it: a force or an impulse, scaled by the mass where the mode
// leaves it out.
struct Push {
    btVector3 amount;
    bool impulse;
};
// Bullet divides by the mass, so modes that ignore it multiply by it first. An acceleration of 3
// on a 2 kg body becomes a force of 6 N, which Bullet turns back into 3 m/s².
Push ToPush(const Vector3& force, ForceMode mode, float mass) {
    btVector3 f = ToBt(force);
    btScalar m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Acceleration:
            return {f * m, false};
        case ForceMode::Impulse:
            return {f, true};
        case ForceMode::VelocityChange:
            return {f * m, true};
        case ForceMode::Force:
            break;
    }
    return {f, false};
}
}  // namespace

Rigidbody::Rigidbody() : link_(std::make_unique<BodyLink>()) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    PhysicsWorld& w = scene().System<PhysicsWorld>();
    w.Add(*this);
    w.impl().EnsureStructure();
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void Rigidbody::OnDestroy() {
    // If OnDisable has already removed the body, Remove returns at its registered check.
    if (PhysicsWorld* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

Vector3 Rigidbody::centerOfMass() const {
    return link_->com;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    // Set every step by some callers, from a marker whose point carries float noise: within
    // 0.1 mm it is the same centre and must not rebuild the body.
    constexpr float kSameCentre = 1e-4f;  // m
    // The comparison is with the stored centre, not the last one asked for, so small moves add up.
    // A shift of 0.06 mm is skipped, and a second one in the same direction makes 0.12 mm and
    // rebuilds. While the centre is still automatic, the first call always goes through.
    if (!link_->comAuto && Vec3::SqrMagnitude(link_->com - local) < kSameCentre * kSameCentre) {
        return;
    }
    link_->comAuto = false;
    link_->com = local;
    if (link_->registered && link_->rb) link_->world->impl().RebuildBody(*this);
}

void Rigidbody::ResetCenterOfMass() {
    link_->comAuto = true;
    if (link_->registered && link_->rb) link_->world->impl().RebuildBody(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (const btRigidBody* rb = Live(*this)) return FromBt(rb->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * link_->com;
}

Vector3 Rigidbody::inertiaTensor() const {
    const btRigidBody* rb = Live(*this);
    if (!rb) return Vec3::zero;
    btVector3 inv = rb->getInvInertiaDiagLocal();
    // Bullet keeps the inverse inertia, with zero for an axis that cannot be turned. An inverse of
    // 0.25 gives 4 kg·m², and zero is reported as 0 rather than divided by.
    auto one = [](btScalar x) { return x > 0 ? 1 / x : 0.0f; };
    return Vector3(one(inv.x()), one(inv.y()), one(inv.z()));
}

// A transform written by game code since the last step is where the body will be teleported
// before the next one: that pose is the body's pose from now on.
bool Rigidbody::TeleportPending() const {
    uint64_t v = transform().version();
    // Smoothing also changes the transform's version, so a match with either recorded version
    // means game code has not moved it.
    return v != link_->version && v != link_->smoothedVersion;
}

Vector3 Rigidbody::position() const {
    if (TeleportPending()) return transform().position();
    if (const btRigidBody* rb = Live(*this)) {
        const btTransform& t = rb->getCenterOfMassTransform();
        // Steps back from the centre of mass to the origin. With no rotation, a centre at y = 3
        // and a local offset of 1 put the object at y = 2.
        return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * link_->com;
    }
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (TeleportPending()) return transform().rotation();
    if (const btRigidBody* rb = Live(*this)) {
        return FromBt(rb->getCenterOfMassTransform().getRotation());
    }
    return transform().rotation();
}

Vector3 Rigidbody::velocity() const {
    if (const btRigidBody* rb = Live(*this)) return FromBt(rb->getLinearVelocity());
    return link_->velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (btRigidBody* rb = Live(*this)) {
        if (isKinematic) return;
        // The linear factor scales each world axis, so an axis whose factor is zero gets no
        // velocity. Without a live body the value is kept in the link instead, unmasked.
        rb->setLinearVelocity(ToBt(v) * rb->getLinearFactor());
        rb->activate(true);
        return;
    }
    link_->velocity = v;
}

Vector3 Rigidbody::angularVelocity() const {
    if (const btRigidBody* rb = Live(*this)) return FromBt(rb->getAngularVelocity());
    return link_->angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    // Clamping the length keeps the axis: at a limit of 7, (0, 14, 0) becomes (0, 7, 0). A
    // negative limit counts as zero.
    Vector3 limited = Vec3::ClampMagnitude(w, std::max(maxAngularVelocity, 0.0f));
    if (btRigidBody* rb = Live(*this)) {
        if (isKinematic) return;
        rb->setAngularVelocity(ToBt(limited) * rb->getAngularFactor());
        rb->activate(true);
        return;
    }
    link_->angularVelocity = limited;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Turning adds the cross product of spin and arm. A spin of (0, 2, 0) at 3 m along x from the
    // centre adds (0, 0, -6) m/s.
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* rb = Live(*this);
    if (!rb || isKinematic) return;
    Push p = ToPush(force, mode, mass);
    // An impulse changes the velocity at once, while a force is summed by Bullet and takes effect
    // in the next step.
    if (p.impulse) {
        rb->applyCentralImpulse(p.amount);
    } else {
        rb->applyCentralForce(p.amount);
    }
    rb->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);  // the physics pose, not a smoothed drawing
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    btRigidBody* rb = Live(*this);
    if (!rb || isKinematic) return;
    Push p = ToPush(force, mode, mass);
    // The arm runs from the centre of mass in world axes; a push through the centre gives no turn.
    btVector3 arm = ToBt(worldPoint) - rb->getCenterOfMassPosition();
    if (p.impulse) {
        rb->applyImpulse(p.amount, arm);
    } else {
        rb->applyForce(p.amount, arm);
    }
    rb->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* rb = Live(*this);
    if (!rb || isKinematic) return;
    btVector3 t = ToBt(torque);
    // Acceleration and velocity change ignore the inertia: scale by it on the way in.
    auto withInertia = [&](const btVector3& a) {
        const btMatrix3x3& basis = rb->getCenterOfMassTransform().getBasis();
        btVector3 inv = rb->getInvInertiaDiagLocal();
        // A vector times the basis applies its transpose, which takes world axes to body axes. The
        // inertia is diagonal only there, so the scaling happens before turning back.
        btVector3 local = a * basis;
        auto one = [](btScalar x) { return x > 0 ? 1 / x : btScalar(0); };
        local =
            btVector3(local.x() * one(inv.x()), local.y() * one(inv.y()), local.z() * one(inv.z()));
        return basis * local;
    };
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            rb->applyTorque(withInertia(t));
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // The change is added straight to the velocity, which spares multiplying by the
            // inertia only for Bullet to divide it out. The angular factor still holds back frozen
            // axes.
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    // Only the target is recorded, so a later call before the next step replaces it.
    link_->movePosition = true;
    link_->movePositionTarget = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    link_->moveRotation = true;
    link_->moveRotationTarget = glm::normalize(q);
}

void Rigidbody::Sleep() {
    if (btRigidBody* rb = Live(*this)) {
        // Bullet would refuse to put such a body to sleep, so returning here keeps it from being
        // stopped while it stays awake.
        if (rb->getActivationState() == DISABLE_DEACTIVATION) return;
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rb = Live(*this)) rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rb = Live(*this);
    // A body that is not live counts as not sleeping.
    return rb && !rb->isActive();
}

}  // namespace sawari
