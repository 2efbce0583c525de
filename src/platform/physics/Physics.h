#pragma once
// Queries and settings of the current scene's physics world, the way game code reaches them.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sawari {

class Collider;
class PhysicsWorld;

class Physics {
public:
    static constexpr int32_t AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The world of Scene::Current(), made on first use; none without a scene.
    static PhysicsWorld* world();

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether UseGlobal queries see triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void SyncTransforms();

    // Nearest hit along the ray. A ray starting inside a solid collider does not hit it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    // Hits nearest first, at most results.size(); returns how many were written.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                               std::span<RaycastHit> results, float maxDistance = Infinity,
                               int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // Colliders touching the sphere, at most results.size(), in no set order.
    static int OverlapSphereNonAlloc(
        const Vector3& center, float radius, std::span<Collider*> results,
        int32_t layerMask = AllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int32_t layerMask = AllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // Nearest hit of a swept sphere; colliders it starts inside are skipped.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = Infinity,
                           int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // Sweeps into caller buffers: hits nearest first, capped at the buffer size. A collider the
    // shape starts inside is reported with distance 0 and point zero (and comes first).
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int32_t layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                               const Vector3& direction, std::span<RaycastHit> results,
                               const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                               float maxDistance = Infinity,
                               int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        std::span<RaycastHit> results, float maxDistance = Infinity,
        int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace sawari
