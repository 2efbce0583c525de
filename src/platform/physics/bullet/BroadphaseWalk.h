#pragma once
// Walks Bullet's broadphase trees with the world's kept stack and hands out single colliders
// (compound children one by one). Used by the queries and the wheels; allocates nothing.
#include <cstdint>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace sawari {

// Which colliders a query sees.
struct QueryFilter {
    int32_t mask;
    bool triggers;
    const Rigidbody* skipBody = nullptr;  // a wheel does not see its own body
    bool Accepts(const Collider* c) const {
        if (!c || !c->link()->placed) return false;
        if (skipBody && c->link()->body == skipBody) return false;
        if (((static_cast<uint32_t>(mask) >> c->gameObject().layer()) & 1u) == 0) return false;
        return triggers || !c->isTrigger();
    }
};

// One collider as a query sees it: its shape and where it is.
struct Candidate {
    Collider* collider;
    const btCollisionShape* shape;
    btTransform pose;
    const btCollisionObject* object;
    int index;
};

// Hands the accepted colliders of one broadphase leaf to f: a single collider as it is, a
// body's compound child by child, skipping children whose box misses [lo, hi].
template <class F>
struct CandidateVisitor final : btDbvt::ICollide {
    CandidateVisitor(const QueryFilter& filter, const btVector3& lo, const btVector3& hi, F& f)
        : filter(filter), lo(lo), hi(hi), f(f) {}
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        PhysicsEntry* e = PhysicsEntry::Of(object);
        if (!e) return;
        if (e->single) {
            if (filter.Accepts(e->single)) {
                f(Candidate{e->single, object->getCollisionShape(), object->getWorldTransform(),
                            object, -1});
            }
            return;
        }
        auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            Collider* c = e->ColliderAt(i);
            if (!filter.Accepts(c)) continue;
            btTransform pose = object->getWorldTransform() * compound->getChildTransform(i);
            const btCollisionShape* shape = compound->getChildShape(i);
            btVector3 clo, chi;
            shape->getAabb(pose, clo, chi);
            if (!TestAabbAgainstAabb2(clo, chi, lo, hi)) continue;
            f(Candidate{c, shape, pose, object, i});
        }
    }
    const QueryFilter& filter;
    btVector3 lo, hi;
    F& f;
};

// Calls f(candidate) for every accepted collider whose box meets [lo, hi].
template <class F>
void ForEachCandidate(WorldImpl& w, const QueryFilter& filter, const btVector3& lo,
                      const btVector3& hi, F&& f) {
    CandidateVisitor<std::remove_reference_t<F>> visitor(filter, lo, hi, f);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    for (btDbvt& tree : w.broadphase.m_sets) {
        if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, volume, w.nodeStack, visitor);
    }
}

// Calls f(candidate) for every accepted collider whose box the segment from..to crosses.
template <class F>
void ForEachRayCandidate(WorldImpl& w, const QueryFilter& filter, const btVector3& from,
                         const btVector3& to, F&& f) {
    btVector3 dir = to - from;
    btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    // Compound children are culled by the segment's box: a child outside it cannot be crossed.
    CandidateVisitor<std::remove_reference_t<F>> visitor(filter, lo, hi, f);
    btVector3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    unsigned signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    btVector3 zero(0, 0, 0);
    for (btDbvt& tree : w.broadphase.m_sets) {
        if (tree.m_root) {
            tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, zero, zero,
                                 w.nodeStack, visitor);
        }
    }
}

}  // namespace sawari
