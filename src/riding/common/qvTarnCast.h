#pragma once
// Box, capsule and sphere casters that report the nearest hit a filter accepts. Each owns its
// hit buffer, so a cast allocates nothing.
#include <array>

#include "platform/math/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace sawari {

class Collider;
class Transform;

class ITarnColliderFilter {
public:
    virtual ~ITarnColliderFilter() = default;
    // True: the collider is ignored.
    virtual bool FilterCollider(const Collider* collider) = 0;
};

class qvTarnCast {
public:
    static constexpr int kHitBufferSize = 8;

    bool useCast = true;
    float backOff = 0;  // m the start moves back against the direction, taken off the distance
    bool isDetected = false;
    float distance = 0;  // m, to 2 decimals
    RaycastHit hit;
    std::array<RaycastHit, kHitBufferSize> hits{};

    virtual ~qvTarnCast() = default;
    // Accepted hits among the first hitCount; the nearest goes to `nearest` (the earlier of two
    // at the same distance). Starts inside a collider (distance 0) are never accepted.
    virtual int GetClosestHit(int hitCount, ITarnColliderFilter* filter,
                              std::array<RaycastHit, kHitBufferSize>& buffer, RaycastHit& nearest);

protected:
    // Steps 4 and 5 of every cast: `extra` is what the shape adds to the hit distance.
    void Conclude(int hitCount, ITarnColliderFilter* filter, float extra);
    void Clear();
};

class qvTarnBoxCast : public qvTarnCast {
public:
    Vector3 origin{0, 0, 0};  // local to the transform given to Cast
    Vector3 halfExtents{1, 0.1f, 0};
    float maxDistance = 2;  // m

    // lossyScale and debug have no effect.
    void Cast(const Transform& tr, const Vector3& direction, const Quaternion& orientation,
              const Vector3& lossyScale, int32_t targetLayerMask, QueryTriggerInteraction query,
              ITarnColliderFilter* filter, bool debug = false);
    // The same cast from a start already placed (origin moved into the world, before backOff).
    void CastFrom(const Vector3& placedOrigin, const Vector3& direction,
                  const Quaternion& orientation, int32_t targetLayerMask,
                  QueryTriggerInteraction query, ITarnColliderFilter* filter);
};

class qvTarnCapsuleCast : public qvTarnCast {
public:
    Vector3 origin1{0, 0, 0};  // local to the transform given to Cast
    Vector3 origin2{0, 0, 0};
    float radius = 0.1f;    // m
    float maxDistance = 2;  // m

    void Cast(const Transform& transform, const Vector3& direction, int32_t targetLayerMask,
              QueryTriggerInteraction query, ITarnColliderFilter* filter, bool debug = false);
};

class qvTarnSphereCast : public qvTarnCast {
public:
    Vector3 origin{0, 0, 0};  // a world point: callers move it before casting
    float radius = 0.1f;      // m
    float maxDistance = 2;    // m

    qvTarnSphereCast() = default;
    explicit qvTarnSphereCast(float radius_) : radius(radius_) {}
    qvTarnSphereCast(const Vector3& origin_, float radius_, float maxDistance_)
        : qvTarnSphereCast(radius_) {
        origin = origin_;
        maxDistance = maxDistance_;
    }

    void Cast(const Vector3& direction, int32_t targetLayerMask, QueryTriggerInteraction query,
              ITarnColliderFilter* filter, bool debug = false);
};

}  // namespace sawari
