#include "platform/physics/TriggerBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <new>

namespace sawari {

namespace {

bool IsTrigger(const btCollisionObjectWrapper* w) {
    return w->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

btVector3 HalfExtents(const btCollisionObjectWrapper* w) {
    return static_cast<const btBoxShape*>(w->getCollisionShape())->getHalfExtentsWithMargin();
}

bool InCompound(const btCollisionObjectWrapper* w) {
    return w->getCollisionShape() != w->getCollisionObject()->getCollisionShape();
}

// This algorithm for a trigger against a box that is not one, Bullet's own for everything
// else: two bodies, two triggers (whose contacts Bullet reports later) and a box inside a
// compound (whose children's contacts keep Bullet's order and persistence).
class ChooseFunc final : public btCollisionAlgorithmCreateFunc {
public:
    explicit ChooseFunc(btCollisionAlgorithmCreateFunc* fallback) : fallback_(fallback) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        const bool oneTrigger = IsTrigger(a) != IsTrigger(b);
        if (!oneTrigger || ci.m_manifold || InCompound(a) || InCompound(b))
            return fallback_->CreateCollisionAlgorithm(ci, a, b);
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxAlgorithm));
        return new (memory) TriggerBoxAlgorithm(ci, a, b);
    }

private:
    btCollisionAlgorithmCreateFunc* fallback_;
};

}  // namespace

bool BoxesOverlap(const btTransform& a, const btVector3& ea, const btTransform& b,
                  const btVector3& eb, btVector3& normal, btScalar& overlap) {
    // In a's frame: b's axes are the columns of r, its centre is t.
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 t = a.getBasis().transpose() * (b.getOrigin() - a.getOrigin());
    // Nearly parallel edges make a cross axis of almost no length: the small allowance keeps
    // it from reporting a false gap.
    const btScalar eps = btScalar(1e-6);
    btMatrix3x3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]) + eps;
    overlap = BT_LARGE_FLOAT;
    int axis = 0;
    btScalar side = 1;
    for (int i = 0; i < 3; ++i) {
        const btScalar reach = ea[i] + eb.dot(absR[i]);
        const btScalar gap = btFabs(t[i]) - reach;
        if (gap > 0) return false;
        if (-gap < overlap) {
            overlap = -gap;
            axis = i;
            side = t[i] > 0 ? -1 : 1;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reach = ea.dot(absR.getColumn(j)) + eb[j];
        const btScalar along = t.dot(r.getColumn(j));
        const btScalar gap = btFabs(along) - reach;
        if (gap > 0) return false;
        if (-gap < overlap) {
            overlap = -gap;
            axis = 3 + j;
            side = along > 0 ? -1 : 1;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar reach = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j] +
                                   eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return false;
        }
    }
    normal = (axis < 3 ? a.getBasis().getColumn(axis) : b.getBasis().getColumn(axis - 3)) * side;
    return true;
}

TriggerBoxAlgorithm::TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* a,
                                         const btCollisionObjectWrapper* b)
    : btCollisionAlgorithm(ci) {
    // As Bullet's own: a pair the dispatcher would not collide (two static or kinematic
    // objects) gets no manifold and reports nothing.
    const btCollisionObject* oa = a->getCollisionObject();
    const btCollisionObject* ob = b->getCollisionObject();
    if (m_dispatcher->needsCollision(oa, ob)) manifold_ = m_dispatcher->getNewManifold(oa, ob);
}

TriggerBoxAlgorithm::~TriggerBoxAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

void TriggerBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                           const btCollisionObjectWrapper* b,
                                           const btDispatcherInfo& /*info*/,
                                           btManifoldResult* out) {
    if (!manifold_) return;
    out->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    btVector3 normal;
    btScalar overlap;
    const btTransform& ta = a->getWorldTransform();
    const btTransform& tb = b->getWorldTransform();
    if (!BoxesOverlap(ta, HalfExtents(a), tb, HalfExtents(b), normal, overlap)) return;
    // One contact is all a trigger reads: on b, between the centres.
    const btVector3 onB = (ta.getOrigin() + tb.getOrigin()) * btScalar(0.5);
    out->addContactPoint(normal, onB, -overlap);
}

std::unique_ptr<btCollisionAlgorithmCreateFunc> TriggerBoxAlgorithm::Install(
    btCollisionDispatcher& dispatcher) {
    btCollisionConfiguration* config = dispatcher.getCollisionConfiguration();
    auto chooser = std::make_unique<ChooseFunc>(
        config->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, chooser.get());
    return chooser;
}

}  // namespace sawari
