#pragma once
// The Bullet world behind PhysicsWorld, shared by its step, its queries and its wheels.
#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/physics/bullet/PhysicsInternal.h"
#include "platform/physics/bullet/TriggerTracker.h"

namespace sawari {

class Scene;
class Joint;
struct WorldImpl;

// Rejects pairs before Bullet builds contacts for them: static with static, a body with itself,
// and single colliders whose layers or ignore pair say no.
class CollisionFilter final : public btOverlapFilterCallback {
public:
    explicit CollisionFilter(WorldImpl& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    WorldImpl& world_;
};

class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, WorldImpl& w)
        : btCollisionDispatcher(config), world(w) {}
    // Two objects none of whose collider pairs may touch are not collided at all, so ignored
    // pairs cost no manifolds.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    WorldImpl& world;
};

// The Bullet world with contacts of ignored collider pairs taken out before each solve.
class FilteredDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    FilteredDynamicsWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                          btCollisionConfiguration* c, WorldImpl& owner)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

protected:
    void solveConstraints(btContactSolverInfo& info) override;

private:
    WorldImpl& owner_;
};

struct WorldImpl {
    WorldImpl(Scene& s, PhysicsWorld& o);
    ~WorldImpl();

    Scene& scene;
    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    // What the dispatcher creates trigger-against-height-field algorithms with.
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> triggerTerrain;
    // ... and trigger-against-box ones.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> triggerBox;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    FilteredDynamicsWorld world;
    CollisionFilter filter;

    // In creation order. Removal leaves a hole (O(1)); Tidy closes them before a step, so the
    // step's own passes (the wheels') see none, while others skip them.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    size_t colliderHoles = 0, bodyHoles = 0;
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;
    std::array<uint32_t, 32> layerMasks;  // bit b of entry a: layers a and b collide
    std::unordered_set<uint64_t> ignoredPairs;
    bool structureDirty = true;
    TriggerTracker triggers;
    btAlignedObjectArray<const btDbvtNode*> nodeStack;  // broadphase walks, kept between calls
    btManifoldArray manifolds;

    static uint64_t PairKey(const Collider& a, const Collider& b) {
        uint64_t x = a.link()->id, y = b.link()->id;
        return x < y ? (x << 32) | y : (y << 32) | x;
    }
    bool LayersCollide(int a, int b) const;
    bool Ignored(const Collider& a, const Collider& b) const;
    // Layers and ignore pairs allow contact between these two.
    bool PairAllowed(const Collider& a, const Collider& b) const;
    // Some collider of one may touch some collider of the other.
    bool AnyPairAllowed(const PhysicsEntry& a, const PhysicsEntry& b) const;

    void AddToList(Collider& c);
    void RemoveFromList(Collider& c);
    void AddToList(Rigidbody& b);
    void RemoveFromList(Rigidbody& b);
    void Tidy();
    // Marks the colliders on b's object and below it to find their body again.
    void ResolveBelow(Rigidbody& b);

    // Brings the Bullet world's set of objects and shapes up to the scene's.
    // placeMoved: also puts moved one-collider objects (static colliders, triggers) where their
    // transforms are; queries between steps otherwise see the last step's poses.
    void SyncStructure(bool placeMoved = false);
    void EnsureStructure() {
        if (structureDirty) SyncStructure();
    }
    Rigidbody* ResolveBody(const Collider& c) const;
    void Place(Collider& c, Rigidbody* body);
    void Unplace(Collider& c);
    void RebuildBody(Rigidbody& b);
    void ApplySettings(Rigidbody& b);
    void SyncPoses(float dt);
    void PlaceSingle(Collider& c);
    void WriteBack();
    // Bullet's angular factor scales torques, not the spin the rotated inertia turns them into
    // (nor the gyroscopic term): the step's turn and spin about frozen world axes are taken
    // out after it.
    void HoldFrozenRotation(BodyLink& L);
    // Puts smoothed bodies back at their physics pose before a step.
    void RestoreSmoothed();
    void RestoreSmoothed(Rigidbody& b);
    void SetSmoothingPose(BodyLink& L, const Vector3& p, const Quaternion& r);
    void CollectTriggers();
    // Builds the constraints whose bodies are both in the world; drops the others.
    void SyncJoints();
    void DropJoint(Joint& j);
    // Drops every constraint that holds this Bullet body.
    void DropJointsOf(const btRigidBody* body);

    btTransform ObjectPose(const Transform& t) const;
    btTransform ColliderPose(const Collider& c) const;
    // The Bullet frame of a body: its object's pose moved to the centre of mass.
    btTransform BodyFrame(const Rigidbody& b) const;
    void RecordVersions(Rigidbody& b);
};

}  // namespace sawari
