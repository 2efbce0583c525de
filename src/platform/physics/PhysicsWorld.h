#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;
struct WorldImpl;

// The physics of one scene on Bullet: one Bullet step per fixed step. Before the step it takes
// teleports, shape changes and physics moves from the scene, runs the wheel colliders and then
// steps; after it, body poses go back to their transforms and trigger overlaps are compared
// with the last step's. Trigger notifications are delivered after the step, from a snapshot.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vector3 gravity() const;  // m/s²
    void SetGravity(const Vector3& g);

    // The layer collision matrix (32 layers; every pair collides until told otherwise).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Layers that collide with `layer`, as a mask.
    int32_t CollisionMask(int layer) const;
    // Contacts and trigger overlaps between these two colliders are skipped.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    bool queriesHitTriggers = true;
    // m, world Y: a body that falls below it is put back where it last stood, with a log line.
    float lowerBound = -100.0f;

    // Queries: see Physics for the rules they follow.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance, int32_t layerMask, QueryTriggerInteraction qti);
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                        std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                        QueryTriggerInteraction qti);
    int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                              int32_t layerMask, QueryTriggerInteraction qti);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, int32_t layerMask, QueryTriggerInteraction qti);
    int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                           std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction qti);
    int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        std::span<RaycastHit> results, const Quaternion& orientation,
                        float maxDistance, int32_t layerMask, QueryTriggerInteraction qti);
    int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, std::span<RaycastHit> results,
                            float maxDistance, int32_t layerMask, QueryTriggerInteraction qti);

    // Brings colliders and bodies up to date with their transforms now rather than at the next
    // step (queries otherwise see the poses of the last step).
    void SyncTransforms();

    void PhysicsStep(float dt) override;
    void AfterPhysicsStep() override;
    // Bodies with interpolation show a smoothed pose from the animation phase to the end of
    // the frame (LateUpdate and drawing see it); fixed and frame updates see the physics pose.
    void Animate(float dt) override;
    void EndFrame() override;

    // Registration, called by the components themselves.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(WheelCollider& w);
    void Remove(WheelCollider& w);
    void Add(Joint& j);
    void Remove(Joint& j);
    // A registered collider's shape changed: the next sync rebuilds it.
    void MarkStructureChanged();

    // Heap blocks Bullet has taken from malloc since the first world was made, its recycled ones
    // aside (benchmarks check that the per-step paths take none).
    static long long BulletAllocations();

    WorldImpl& impl() { return *impl_; }

private:
    // Smoothing shows nothing new when nothing is drawn, or when every frame is one step long.
    bool SmoothingUseful() const;

    std::unique_ptr<WorldImpl> impl_;
    int stepsThisFrame_ = 0;
};

}  // namespace sawari
