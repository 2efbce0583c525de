/*
 * Sweeps a box, capsule or sphere through the physics scene and keeps the nearest accepted hit.
 * Each cast moves its start back by backOff, fills the hits buffer and passes the hit count to
 * Conclude, which picks the hit and sets isDetected and distance. With useCast off, both results
 * are cleared without a query, while hit keeps its earlier content, so callers must test
 * isDetected first.
 */
#include "riding/common/qvTarnCast.h"

#include <limits>
#include <span>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "riding/common/TarnMath.h"

namespace sawari {

int qvTarnCast::GetClosestHit(int hitCount, ITarnColliderFilter* filter,
                              std::array<RaycastHit, kHitBufferSize>& buffer, RaycastHit& nearest) {
    nearest = RaycastHit{};
    if (hitCount <= 0) return 0;
    float best = std::numeric_limits<float>::infinity();
    // Starts from the reported total and loses one per rejected hit: of 3 hits, one at distance 0
    // and one filtered out, 1 remains.
    int count = hitCount;
    for (int i = 0; i < hitCount && i < kHitBufferSize; ++i) {
        const RaycastHit& h = buffer[i];
        if (h.distance <= 0 || (filter && filter->FilterCollider(h.collider))) {
            --count;
        } else if (h.distance < best) {
            nearest = h;
            best = h.distance;
        }
    }
    return count;
}

void qvTarnCast::Clear() {
    isDetected = false;
    distance = 0;
}

void qvTarnCast::Conclude(int hitCount, ITarnColliderFilter* filter, float extra) {
    int count = GetClosestHit(hitCount, filter, hits, hit);
    if (count >= 1) {
        isDetected = true;
        // Undoes the back-off and adds the shape's reach: a hit at 1.2 with radius 0.1 and backOff
        // 0.5 gives 0.8. The result is negative when the obstacle lies within the stretch the
        // start was moved back; hit.distance keeps the raw value.
        distance = TarnMath::Round(hit.distance + extra - backOff, 2);
    } else {
        Clear();
    }
}

void qvTarnBoxCast::Cast(const Transform& tr, const Vector3& direction,
                         const Quaternion& orientation, const Vector3& /*lossyScale*/,
                         int32_t targetLayerMask, QueryTriggerInteraction query,
                         ITarnColliderFilter* filter, bool /*debug*/) {
    CastFrom(tr.TransformPoint(origin), direction, orientation, targetLayerMask, query, filter);
}

void qvTarnBoxCast::CastFrom(const Vector3& placedOrigin, const Vector3& direction,
                             const Quaternion& orientation, int32_t targetLayerMask,
                             QueryTriggerInteraction query, ITarnColliderFilter* filter) {
    // maxDistance counts from this moved start, so with a unit direction, a backOff of 0.5 and a
    // maxDistance of 2, the sweep ends 1.5 past the placed origin.
    Vector3 start = placedOrigin - direction * backOff;
    if (!useCast) {
        Clear();
        return;
    }
    int n = Physics::BoxCastNonAlloc(start, halfExtents, direction, std::span(hits), orientation,
                                     maxDistance, targetLayerMask, query);
    // Nothing is added for a box, so distance is how far the box travels, without its half extent.
    Conclude(n, filter, 0);
}

void qvTarnCapsuleCast::Cast(const Transform& transform, const Vector3& direction,
                             int32_t targetLayerMask, QueryTriggerInteraction query,
                             ITarnColliderFilter* filter, bool /*debug*/) {
    Vector3 p1 = transform.TransformPoint(origin1) - direction * backOff;
    Vector3 p2 = transform.TransformPoint(origin2) - direction * backOff;
    if (!useCast) {
        Clear();
        return;
    }
    int n = Physics::CapsuleCastNonAlloc(p1, p2, radius, direction, std::span(hits), maxDistance,
                                         targetLayerMask, query);
    // The radius turns the travel of the capsule's axis into the reach of its leading surface.
    Conclude(n, filter, radius);
}

void qvTarnSphereCast::Cast(const Vector3& direction, int32_t targetLayerMask,
                            QueryTriggerInteraction query, ITarnColliderFilter* filter,
                            bool /*debug*/) {
    Vector3 start = origin - direction * backOff;
    if (!useCast) {
        Clear();
        return;
    }
    int n = Physics::SphereCastNonAlloc(start, radius, direction, std::span(hits), maxDistance,
                                        targetLayerMask, query);
    Conclude(n, filter, radius);
}

}  // namespace sawari
