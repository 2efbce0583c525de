#include "platform/physics/TriggerTerrainAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include <new>

namespace sawari {

namespace {

bool IsTrigger(const btCollisionObjectWrapper* w) {
    return w->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// Stops at the first triangle the convex shape reaches and reports it as the pair's contact.
class FirstTouch final : public btTriangleCallback {
public:
    FirstTouch(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& terrain,
               btManifoldResult& out, bool swapped, btScalar margin, const btVector3& lo,
               const btVector3& hi)
        : convex_(convex),
          terrain_(terrain),
          out_(out),
          swapped_(swapped),
          margin_(margin),
          lo_(lo),
          hi_(hi) {}

    void processTriangle(btVector3* triangle, int part, int index) override {
        if (found_ || !TestTriangleAgainstAabb2(triangle, lo_, hi_)) return;
        btTriangleShape tri(triangle[0], triangle[1], triangle[2]);
        tri.setMargin(margin_);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector gjk(static_cast<const btConvexShape*>(convex_.getCollisionShape()), &tri,
                              &simplex, &depth);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = convex_.getWorldTransform();
        input.m_transformB = terrain_.getWorldTransform();
        btPointCollector closest;
        gjk.getClosestPoints(input, closest, nullptr);
        if (!closest.m_hasResult || closest.m_distance > 0) return;
        found_ = true;
        // The collector's normal and point are on the triangle; the result wants them on its
        // second object.
        if (swapped_) {
            out_.setShapeIdentifiersA(part, index);
            out_.addContactPoint(
                -closest.m_normalOnBInWorld,
                closest.m_pointInWorld + closest.m_normalOnBInWorld * closest.m_distance,
                closest.m_distance);
        } else {
            out_.setShapeIdentifiersB(part, index);
            out_.addContactPoint(closest.m_normalOnBInWorld, closest.m_pointInWorld,
                                 closest.m_distance);
        }
    }

private:
    const btCollisionObjectWrapper& convex_;
    const btCollisionObjectWrapper& terrain_;
    btManifoldResult& out_;
    bool swapped_;
    btScalar margin_;
    btVector3 lo_, hi_;
    bool found_ = false;
};

// This algorithm for a trigger, Bullet's own for everything else.
class ChooseFunc final : public btCollisionAlgorithmCreateFunc {
public:
    ChooseFunc(btCollisionAlgorithmCreateFunc* fallback, bool swapped)
        : fallback_(fallback), swapped_(swapped) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        if (!IsTrigger(a) && !IsTrigger(b)) return fallback_->CreateCollisionAlgorithm(ci, a, b);
        void* memory =
            ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerTerrainAlgorithm));
        return new (memory) TriggerTerrainAlgorithm(ci, a, b, swapped_);
    }

private:
    btCollisionAlgorithmCreateFunc* fallback_;
    bool swapped_;
};

}  // namespace

TriggerTerrainAlgorithm::TriggerTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b, bool swapped)
    : btCollisionAlgorithm(ci), swapped_(swapped) {
    const btCollisionObjectWrapper* convex = swapped ? b : a;
    const btCollisionObjectWrapper* terrain = swapped ? a : b;
    manifold_ =
        m_dispatcher->getNewManifold(convex->getCollisionObject(), terrain->getCollisionObject());
}

TriggerTerrainAlgorithm::~TriggerTerrainAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerTerrainAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

void TriggerTerrainAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo& /*info*/,
                                               btManifoldResult* out) {
    const btCollisionObjectWrapper* convex = swapped_ ? b : a;
    const btCollisionObjectWrapper* terrain = swapped_ ? a : b;
    out->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const auto* field = static_cast<const btConcaveShape*>(terrain->getCollisionShape());
    // The trigger's box in the field's frame, grown by the triangles' margin as Bullet grows it.
    const btTransform toField =
        terrain->getWorldTransform().inverse() * convex->getWorldTransform();
    btVector3 lo, hi;
    convex->getCollisionShape()->getAabb(toField, lo, hi);
    const btScalar margin = field->getMargin();
    lo -= btVector3(margin, margin, margin);
    hi += btVector3(margin, margin, margin);
    FirstTouch touch(*convex, *terrain, *out, swapped_, margin, lo, hi);
    field->processAllTriangles(&touch, lo, hi);
}

std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> TriggerTerrainAlgorithm::Install(
    btCollisionDispatcher& dispatcher) {
    btCollisionConfiguration* config = dispatcher.getCollisionConfiguration();
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> choosers;
    for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type) {
        for (bool swapped : {false, true}) {
            const int first = swapped ? TERRAIN_SHAPE_PROXYTYPE : type;
            const int second = swapped ? type : TERRAIN_SHAPE_PROXYTYPE;
            choosers.push_back(std::make_unique<ChooseFunc>(
                config->getCollisionAlgorithmCreateFunc(first, second), swapped));
            dispatcher.registerCollisionCreateFunc(first, second, choosers.back().get());
        }
    }
    return choosers;
}

}  // namespace sawari
