// Ray, overlap and sweep queries of PhysicsWorld. Sweeps walk Bullet's broadphase trees with a
// kept stack and test each candidate collider on its own, so they allocate nothing.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BroadphaseWalk.h"
#include "platform/physics/bullet/RayShapes.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

namespace {

constexpr float kLongest = 1e5f;  // m: "infinite" queries stop here

// Collide sees triggers, UseGlobal follows the world's flag as it stands at the time of the call,
// and any other value leaves triggers out.
QueryFilter MakeFilter(const PhysicsWorld& w, int32_t mask, QueryTriggerInteraction qti) {
    bool triggers = qti == QueryTriggerInteraction::Collide ||
                    (qti == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
    return QueryFilter{mask, triggers};
}

RaycastHit MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = &c;
    h.rigidbody = c.link()->body;
    // A collider that belongs to a rigidbody reports the body's transform, which may sit on
    // another object than the collider; `collider` still tells which one was struck.
    h.transform = h.rigidbody ? &h.rigidbody->transform() : &c.transform();
    return h;
}

// Keeps the buffer sorted nearest first; equal distances keep the order they came in.
void InsertHit(std::span<RaycastHit> out, int& count, const RaycastHit& h) {
    int capacity = static_cast<int>(out.size());
    // Walks back from the end past each farther hit to find the new one's place. With room for 3
    // and distances 1, 4, 6, a hit at 2 gets place 1; the 4 moves to the last slot, the 6 drops
    // out and the count stays 3.
    int pos = count;
    while (pos > 0 && out[static_cast<size_t>(pos - 1)].distance > h.distance) --pos;
    // The buffer is full and nothing in it is farther than this hit.
    if (pos >= capacity) return;
    // While there is room the shift runs into the free slot at `count`; once full it stops at the
    // last slot and overwrites the farthest hit.
    int last = std::min(count, capacity - 1);
    for (int i = last; i > pos; --i) out[static_cast<size_t>(i)] = out[static_cast<size_t>(i - 1)];
    out[static_cast<size_t>(pos)] = h;
    if (count < capacity) ++count;
}

// Any contact at or inside the surfaces means the shapes overlap.
class OverlapResult final : public btManifoldResult {
public:
    OverlapResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b) {}
    // Overriding this keeps Bullet from storing contacts, which matters because no manifold is
    // supplied. Depth is negative when the shapes penetrate; the test is strict, so a point at
    // exactly zero does not set the flag.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth < 0) overlapping = true;
    }
    bool overlapping = false;
};

// Keeps the earliest hit of one sweep against one collider. m_closestHitFraction starts at 1, the
// end of the sweep, and only shrinks.
class ClosestCast final : public btCollisionWorld::ConvexResultCallback {
public:
    // Layers and triggers were already filtered when the candidates were gathered.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        point = r.m_hitPointLocal;
        // Bullet may hand over the normal in the struck object's frame; its basis turns that into
        // world space. The point needs no such turn, despite its field name.
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit = true;
        return r.m_hitFraction;
    }
    bool hit = false;
    btVector3 point, normal;
};

// Tests the query shape at `at` against one candidate with Bullet's own narrow phase. The probe is
// a temporary object that never enters the world; it exists because the algorithms take their
// shapes wrapped with an object and a pose.
bool Overlaps(WorldImpl& w, const btConvexShape& query, const btTransform& at, const Candidate& c) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&query));
    probe.setWorldTransform(at);
    btCollisionObjectWrapper a(nullptr, &query, &probe, at, -1, -1);
    btCollisionObjectWrapper b(nullptr, c.shape, c.object, c.pose, -1, c.index);
    btCollisionAlgorithm* algorithm =
        w.dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    // Bullet has no algorithm for this pair of shapes, which counts as no overlap.
    if (!algorithm) return false;
    OverlapResult result(&a, &b);
    algorithm->processCollision(&a, &b, w.world.getDispatchInfo(), &result);
    // The dispatcher's own allocator holds the algorithm, so it is destroyed by hand and its
    // memory handed back; `delete` would be wrong here. Both steps must follow each successful
    // findAlgorithm.
    algorithm->~btCollisionAlgorithm();
    w.dispatcher.freeCollisionAlgorithm(algorithm);
    return result.overlapping;
}

// Sweeps `shape` from `from` along `dir` (unit) for `length` metres into `out`, nearest first.
int Sweep(WorldImpl& w, const btConvexShape& shape, const btTransform& from, const btVector3& dir,
          float length, const QueryFilter& filter, bool reportStartInside,
          std::span<RaycastHit> out) {
    w.EnsureStructure();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + dir * length);
    btVector3 lo0, hi0, lo1, hi1;
    shape.getAabb(from, lo0, hi0);
    shape.getAabb(to, lo1, hi1);
    // The shape moves straight and does not turn, so the box around its start and end boxes covers
    // the whole path. A sphere of radius 0.5 swept 10 m along X from the origin gives X from -0.5
    // to 10.5.
    lo0.setMin(lo1);
    hi0.setMax(hi1);
    int count = 0;
    // The start box is taken again because lo0 and hi0 now span the whole sweep.
    btVector3 startLo, startHi;
    shape.getAabb(from, startLo, startHi);
    const bool sphere = shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btScalar sphereRadius = sphere ? static_cast<const btSphereShape&>(shape).getRadius() : 0;
    ForEachCandidate(w, filter, lo0, hi0, [&](const Candidate& c) {
        SphereSweepResult exact;
        // Spheres try the exact test first. When it returns false, the candidate falls through to
        // the general path below, the one boxes and capsules take.
        if (sphere && SphereSweepShape(*c.shape, c.pose, from.getOrigin(), to.getOrigin(),
                                       sphereRadius, exact)) {
            // A collider that holds the start is finished here, reported or not, so it cannot also
            // show up as a hit farther along.
            if (exact.startsInside) {
                if (reportStartInside) {
                    InsertHit(out, count, MakeHit(*c.collider, Vec3::zero, -FromBt(dir), 0));
                }
            } else if (exact.hit) {
                InsertHit(out, count,
                          MakeHit(*c.collider, FromBt(exact.point), FromBt(exact.normal),
                                  exact.fraction * length));
            }
            return;
        }
        btVector3 clo, chi;
        c.shape->getAabb(c.pose, clo, chi);
        // Only a collider whose box meets the start shape's box can hold the start.
        if (TestAabbAgainstAabb2(startLo, startHi, clo, chi) && Overlaps(w, shape, from, c)) {
            if (reportStartInside) {
                InsertHit(out, count, MakeHit(*c.collider, Vec3::zero, -FromBt(dir), 0));
            }
            return;
        }
        btCollisionObjectWrapper wrap(nullptr, c.shape, c.object, c.pose, -1, c.index);
        ClosestCast cast;
        // Casts against this one collider alone, with no allowed penetration.
        btCollisionWorld::objectQuerySingleInternal(&shape, from, to, &wrap, cast, 0);
        if (!cast.hit) return;
        // `dir` has unit length, so the fraction times `length` is metres: 0.25 of a 40 m sweep is
        // 10 m.
        InsertHit(out, count,
                  MakeHit(*c.collider, FromBt(cast.point), Vec3::Normalize(FromBt(cast.normal)),
                          cast.m_closestHitFraction * length));
    });
    return count;
}

// Splits a direction of any length into a unit vector and a distance in metres: (0, 0, 5) with
// maxDistance 20 gives (0, 0, 1) and 20. On false both outputs are left unset and the query must
// stop.
bool Direction(const Vector3& direction, float maxDistance, btVector3& dir, float& length) {
    float len = Vec3::Magnitude(direction);
    // Written as !(maxDistance > 0) so that NaN is refused along with zero and negative distances.
    if (len < 1e-6f || !(maxDistance > 0)) return false;
    dir = ToBt(direction / len);
    // An infinite length would make the end point infinite, or NaN on an axis where the direction
    // is zero.
    length = std::min(maxDistance, kLongest);
    return true;
}

}  // namespace

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance,
                                  int32_t layerMask, QueryTriggerInteraction qti) {
    btVector3 dir;
    float length = 0;
    if (results.empty() || !Direction(direction, maxDistance, dir, length)) return 0;
    WorldImpl& w = impl();
    w.EnsureStructure();
    btVector3 from = ToBt(origin), to = from + dir * length;
    int count = 0;
    // Candidates need not arrive by distance, so each one is tested and InsertHit does the
    // ordering.
    ForEachRayCandidate(w, MakeFilter(*this, layerMask, qti), from, to, [&](const Candidate& c) {
        btScalar fraction;
        btVector3 normal;
        if (!RayCastShape(*c.shape, c.pose, from, to, fraction, normal)) return;
        Vector3 point = FromBt(from + (to - from) * fraction);
        InsertHit(results, count, MakeHit(*c.collider, point, FromBt(normal), fraction * length));
    });
    return count;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
    // With a buffer of one, InsertHit keeps just the nearest: a hit at 8 m is overwritten by a
    // later one at 3 m, and one at 9 m is turned away.
    RaycastHit found;
    if (RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&found, 1), maxDistance, layerMask,
                        qti) == 0) {
        return false;
    }
    hit = found;
    return true;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                        std::span<Collider*> results, int32_t layerMask,
                                        QueryTriggerInteraction qti) {
    // The negated test also refuses a NaN radius. Zero is allowed and acts as a point query.
    if (results.empty() || !(radius >= 0)) return 0;
    WorldImpl& w = impl();
    w.EnsureStructure();
    // Bullet gets a sphere of at least 0.1 mm, so radius 0 still has a body to test with.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform at(btQuaternion::getIdentity(), ToBt(center));
    btVector3 r(radius, radius, radius);
    int count = 0;
    ForEachCandidate(w, MakeFilter(*this, layerMask, qti), ToBt(center) - r, ToBt(center) + r,
                     [&](const Candidate& c) {
                         // Once the buffer is full the walk still runs to its end, but the costly
                         // overlap test is skipped.
                         if (count >= static_cast<int>(results.size())) return;
                         if (Overlaps(w, sphere, at, c))
                             results[static_cast<size_t>(count++)] = c.collider;
                     });
    return count;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int32_t layerMask,
                              QueryTriggerInteraction qti) {
    btVector3 dir;
    float length = 0;
    if (!Direction(direction, maxDistance, dir, length)) return false;
    btSphereShape sphere(std::max(radius, 1e-4f));
    RaycastHit found;
    // `false` drops colliders the sphere starts in, so the single slot goes to the nearest one
    // ahead and is not taken by a hit at distance 0.
    int n =
        Sweep(impl(), sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), dir, length,
              MakeFilter(*this, layerMask, qti), false, std::span<RaycastHit>(&found, 1));
    if (n == 0) return false;
    hit = found;
    return true;
}

int PhysicsWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                     std::span<RaycastHit> results, float maxDistance,
                                     int32_t layerMask, QueryTriggerInteraction qti) {
    btVector3 dir;
    float length = 0;
    if (results.empty() || !Direction(direction, maxDistance, dir, length)) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    // `true` reports colliders the sphere starts in, at distance 0, which sorts them ahead of hits
    // farther on.
    return Sweep(impl(), sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), dir,
                 length, MakeFilter(*this, layerMask, qti), true, results);
}

int PhysicsWorld::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  const Vector3& direction, std::span<RaycastHit> results,
                                  const Quaternion& orientation, float maxDistance,
                                  int32_t layerMask, QueryTriggerInteraction qti) {
    btVector3 dir;
    float length = 0;
    if (results.empty() || !Direction(direction, maxDistance, dir, length)) return 0;
    // Negative extents are read as positive, and a flat box gets a half thickness of 0.1 mm.
    Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBt(half));
    // Keeps the collision margin well inside thin boxes: a smallest half extent of 0.02 gives
    // 0.004, while 0.5 gives the 0.01 cap.
    box.setMargin(std::min(0.01f, 0.2f * std::min(half.x, std::min(half.y, half.z))));
    // The orientation is normalised because a quaternion of another length would not give a pure
    // rotation.
    return Sweep(impl(), box, ToBt(center, glm::normalize(orientation)), dir, length,
                 MakeFilter(*this, layerMask, qti), true, results);
}

int PhysicsWorld::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                      const Vector3& direction, std::span<RaycastHit> results,
                                      float maxDistance, int32_t layerMask,
                                      QueryTriggerInteraction qti) {
    btVector3 dir;
    float length = 0;
    if (results.empty() || !Direction(direction, maxDistance, dir, length)) return 0;
    Vector3 axis = point2 - point1;
    // Coinciding points leave no axis to divide out, so the turn stays identity and the capsule is
    // in effect a sphere.
    float segment = Vec3::Magnitude(axis);
    // Bullet's capsule runs along its local Y.
    Quaternion turn =
        segment > 1e-6f ? Quat::FromToRotation(Vec3::up, axis / segment) : Quat::identity;
    // Bullet's height is the distance between the end sphere centres, without the caps: points 1 m
    // apart with radius 0.3 make a capsule 1.6 m from tip to tip, placed at their midpoint.
    btCapsuleShape capsule(std::max(radius, 1e-4f), segment);
    return Sweep(impl(), capsule, ToBt((point1 + point2) * 0.5f, turn), dir, length,
                 MakeFilter(*this, layerMask, qti), true, results);
}

}  // namespace sawari
