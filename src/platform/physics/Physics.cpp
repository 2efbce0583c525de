/*
 * Static front door to the physics of the current scene: each call fetches that scene's
 * PhysicsWorld through world() and forwards its arguments. Without a scene nothing fails: setters
 * do nothing, queries find nothing and getters return a fixed default. The calls that return a
 * vector run the NonAlloc form on a buffer of fixed size and then cut it to the number written, so
 * they have an upper limit on results.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace sawari {

// Looks the scene up again on each call, so after a scene change the next call reaches the new
// scene's world. A caller should not keep the pointer longer than that scene.
PhysicsWorld* Physics::world() {
    Scene* s = Scene::Current();
    return s ? &s->System<PhysicsWorld>() : nullptr;
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = world();
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
// Without a scene the value is dropped, not kept for later: gravity() goes on returning the
// default, and a scene made afterwards does not learn of it.
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = world()) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = world();
    return w ? w->queriesHitTriggers : true;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = world()) w->queriesHitTriggers = hit;
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = world()) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = world();
    // No world means no pair is ignored, so the answer is false.
    return w && w->GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* w = world()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = world();
    return w && w->GetIgnoreCollision(a, b);
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = world()) w->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    // `hit` is written only when this returns true; on a miss or without a scene it keeps what the
    // caller had in it.
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction qti) {
    // Does the same search for the nearest hit as the other overload and throws the details away,
    // so it is no cheaper.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    return w ? w->RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, qti) : 0;
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction qti) {
    // At most 64 hits come back. The buffer is kept sorted while it fills, so the nearest survive:
    // with 70 colliders on the ray, the 6 farthest are missing.
    std::vector<RaycastHit> hits(64);
    int n = RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, qti);
    hits.resize(static_cast<size_t>(n));
    return hits;
}
int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Collider*> results, int32_t layerMask,
                                   QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    return w ? w->OverlapSphereNonAlloc(center, radius, results, layerMask, qti) : 0;
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              int32_t layerMask, QueryTriggerInteraction qti) {
    // At most 256 colliders come back. Overlaps are not sorted, so beyond that number the walk
    // order decides which are left out, not the distance to the centre.
    std::vector<Collider*> found(256);
    int n = OverlapSphereNonAlloc(center, radius, found, layerMask, qti);
    found.resize(static_cast<size_t>(n));
    return found;
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    // Unlike SphereCastNonAlloc, this leaves out colliders the sphere already touches at the
    // start, so the two can disagree on the first hit.
    return w && w->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, qti);
}
int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    return w ? w->SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask,
                                     qti)
             : 0;
}
int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    return w ? w->BoxCastNonAlloc(center, halfExtents, direction, results, orientation, maxDistance,
                                  layerMask, qti)
             : 0;
}
int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                 const Vector3& direction, std::span<RaycastHit> results,
                                 float maxDistance, int32_t layerMask,
                                 QueryTriggerInteraction qti) {
    PhysicsWorld* w = world();
    // The two points are the centres of the capsule's end spheres, not its tips: it reaches
    // `radius` beyond each.
    return w ? w->CapsuleCastNonAlloc(point1, point2, radius, direction, results, maxDistance,
                                      layerMask, qti)
             : 0;
}

}  // namespace sawari
