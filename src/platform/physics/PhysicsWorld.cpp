/*
 * Keeps a Bullet world in line with the scene's components. Registration fills lists and sets
 * flags in the shared WorldImpl, and most of the Bullet side is then brought up to date by the
 * syncs that PhysicsStep runs before it steps. Trigger overlaps collected during the step are held
 * until AfterPhysicsStep delivers them. Animate writes blended poses into the transforms for
 * drawing, and both PhysicsStep and EndFrame restore the smoothed bodies first, so drawing poses
 * do not feed back into the simulation.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FallenBodies.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

PhysicsWorld::PhysicsWorld(Scene& scene) {
    // The allocation hooks go in before WorldImpl makes the first Bullet objects, so that a block
    // is not taken from one allocator and given back to another.
    InstallBulletMemory();
    impl_ = std::make_unique<WorldImpl>(scene, *this);
}

// Defaulted here rather than in the header because unique_ptr needs the complete WorldImpl to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

long long PhysicsWorld::BulletAllocations() {
    return BulletMallocs();
}

Vector3 PhysicsWorld::gravity() const {
    return FromBt(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->world.setGravity(ToBt(g));
    // Bullet stores gravity per body, and its world passes a new value only to active ones, so
    // this loop reaches the sleeping bodies too. Bodies with useGravity off keep their own value.
    for (Rigidbody* b : impl_->bodies) {
        if (!b) continue;
        BodyLink& L = *b->link();
        if (L.rb && L.useGravity) L.rb->setGravity(ToBt(g));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0..31, got ", a, " and ", b);
        return;
    }
    // The matrix is kept symmetric by writing both directions. Ignoring layers 3 and 5 clears bit
    // 5 in row 3 and bit 3 in row 5. The range check above also keeps the shift below 32, past
    // which it is undefined.
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        auto& m = impl_->layerMasks[static_cast<size_t>(x)];
        m = ignore ? (m & ~bit) : (m | bit);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !impl_->LayersCollide(a, b);
}

int32_t PhysicsWorld::CollisionMask(int layer) const {
    // A layer outside 0..31 has no row and reports every layer as colliding.
    if (layer < 0 || layer > 31) return ~0;
    return static_cast<int32_t>(impl_->layerMasks[static_cast<size_t>(layer)]);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    uint64_t key = WorldImpl::PairKey(a, b);
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return impl_->Ignored(a, b);
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncStructure(true);
    impl_->SyncPoses(0);
}

void PhysicsWorld::PhysicsStep(float dt) {
    WorldImpl& w = *impl_;
    ++stepsThisFrame_;
    // The order matters: smoothed poses are undone before transforms are read, and joints come
    // after the poses because their pivots are worked out from where the bodies are now.
    w.Tidy();
    w.RestoreSmoothed();
    w.SyncStructure(true);
    w.SyncPoses(dt);
    w.SyncJoints();
    WheelCollider::SimulateAll(w, dt);
    // Zero substeps makes Bullet take one step of exactly dt, with no time accumulator of its own.
    // The scene's fixed step stays the only clock.
    w.world.stepSimulation(dt, 0, dt);
    w.WriteBack();
    CatchFallenBodies(w, lowerBound);
    w.CollectTriggers();
}

void PhysicsWorld::AfterPhysicsStep() {
    impl_->triggers.Deliver();
}

void PhysicsWorld::EndFrame() {
    impl_->RestoreSmoothed();
    stepsThisFrame_ = 0;
}

bool PhysicsWorld::SmoothingUseful() const {
    if (!impl_->scene.smoothAsDrawn.value_or(impl_->scene.rendering)) return false;
    // A frame exactly one step long leaves nothing between two steps to show.
    const Clock& clock = impl_->scene.clock();
    // With 0.02 s frames and 0.02 s steps, one step in the frame means no smoothing. If the same
    // frame ran no step or two, the poses are still blended.
    bool lockedToSteps = std::fabs(clock.deltaTime - clock.fixedDeltaTime) < 1e-6f;
    return !(lockedToSteps && stepsThisFrame_ == 1);
}

void PhysicsWorld::Animate(float) {
    if (!SmoothingUseful()) return;
    // Render smoothing, between the last two steps' poses by how far the clock is toward the
    // next step: the picture runs one step behind and never guesses ahead.
    float alpha = Time::fixedInterpolation();
    for (Rigidbody* b : impl_->bodies) {
        if (!b) continue;
        BodyLink& L = *b->link();
        if (b->interpolation != RigidbodyInterpolation::Interpolate || !L.rb) continue;
        if (b->transform().version() != L.version &&
            b->transform().version() != L.smoothedVersion) {
            continue;  // written from outside since the step: that wins
        }
        // With a previous x of 0 m, a current x of 0.4 m and alpha 0.25, the body is drawn at 0.1
        // m.
        b->transform().SetPositionAndRotation(
            Vec3::Lerp(L.previousPosition, L.currentPosition, alpha),
            Quat::Slerp(L.previousRotation, L.currentRotation, alpha));
        // Remembering the version of this write lets later checks tell it from a move by game
        // code, which would count as a teleport.
        L.smoothedVersion = b->transform().version();
    }
}

void PhysicsWorld::Add(Collider& c) {
    ColliderLink& L = *c.link();
    if (L.registered) return;
    L.world = this;
    L.registered = true;
    L.needsResolve = true;
    L.transform = &c.transform();
    impl_->AddToList(c);
    impl_->structureDirty = true;
}

void PhysicsWorld::MarkStructureChanged() {
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
    ColliderLink& L = *c.link();
    if (!L.registered) return;
    // Triggers and the Bullet object are let go while the collider still counts as registered and
    // listed.
    impl_->triggers.Forget(c);
    impl_->Unplace(c);
    L.registered = false;
    impl_->RemoveFromList(c);
    // Ignored pairs outlive a mere disable, so they still hold when the collider comes back. They
    // are purged only with the object; a key holds one id in each 32-bit half, so both halves are
    // compared.
    if (c.gameObject().destroying() && !impl_->ignoredPairs.empty()) {
        for (auto it = impl_->ignoredPairs.begin(); it != impl_->ignoredPairs.end();) {
            uint64_t k = *it;
            if ((k >> 32) == L.id || (k & 0xffffffffu) == L.id) {
                it = impl_->ignoredPairs.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void PhysicsWorld::Add(Rigidbody& b) {
    BodyLink& L = *b.link();
    if (L.registered) return;
    L.world = this;
    L.registered = true;
    L.compoundDirty = true;
    impl_->AddToList(b);
    impl_->ResolveBelow(b);  // colliders below it now move with it
}

void PhysicsWorld::Remove(Rigidbody& b) {
    BodyLink& L = *b.link();
    if (!L.registered) return;
    WorldImpl& w = *impl_;
    // Bullet constraints refer to their bodies directly, so they must go before the body leaves
    // the world and is freed.
    w.DropJointsOf(L.rb.get());
    if (L.rb) {
        // The velocities are saved because Rigidbody reads them from the link once there is no
        // Bullet body.
        L.velocity = FromBt(L.rb->getLinearVelocity());
        L.angularVelocity = FromBt(L.rb->getAngularVelocity());
        if (L.rb->isInWorld()) w.world.removeRigidBody(L.rb.get());
    }
    L.registered = false;
    // Its colliders fall back to static (or to a body further up) at the next sync.
    std::vector<Collider*> attached = L.colliders;
    attached.insert(attached.end(), L.singles.begin(), L.singles.end());
    L.colliders.clear();
    for (Collider* c : attached) {
        ColliderLink& C = *c->link();
        if (C.object) {
            w.Unplace(*c);
        } else {
            C.placed = false;
            C.body = nullptr;
            C.needsResolve = true;
        }
    }
    w.DropJointsOf(L.rb.get());
    // Freed from user to used: the body points at the compound, and the compound points at the
    // child shapes without owning them.
    L.rb.reset();
    L.compound.reset();
    for (Collider* c : attached) c->link()->shape.reset();
    w.RemoveFromList(b);
    std::vector<WheelCollider*> wheels;
    // The list is swapped out first, so the loop does not walk the body's own list while wheels
    // detach from it.
    wheels.swap(L.wheels);
    for (WheelCollider* wheel : wheels) wheel->DetachFromBody();
    w.structureDirty = true;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    auto& list = impl_->wheels;
    if (std::find(list.begin(), list.end(), &wheel) == list.end()) list.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    auto& list = impl_->wheels;
    list.erase(std::remove(list.begin(), list.end(), &wheel), list.end());
    wheel.DetachFromBody();
}

void PhysicsWorld::Add(Joint& j) {
    JointLink& L = *j.link();
    if (L.registered) return;
    L.registered = true;
    impl_->joints.push_back(&j);
}

void PhysicsWorld::Remove(Joint& j) {
    JointLink& L = *j.link();
    if (!L.registered) return;
    impl_->DropJoint(j);
    L.registered = false;
    auto& list = impl_->joints;
    list.erase(std::remove(list.begin(), list.end(), &j), list.end());
}

}  // namespace sawari
