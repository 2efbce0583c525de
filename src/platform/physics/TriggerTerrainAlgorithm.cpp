#include "platform/physics/TriggerTerrainAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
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
        // Whether they meet, not how deep: GJK between the shapes' cores, no penetration depth.
        // They meet when the cores come within both margins, as Bullet's contact test has it.
        const auto* shape = static_cast<const btConvexShape*>(convex_.getCollisionShape());
        btTriangleShape tri(triangle[0], triangle[1], triangle[2]);
        tri.setMargin(0);
        const btTransform& field = terrain_.getWorldTransform();
        const btScalar margins = shape->getMargin() + margin_;
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = field * triangle[0] - convex_.getWorldTransform().getOrigin();
        const bool apart = btGjkEpaSolver2::Distance(shape, convex_.getWorldTransform(), &tri,
                                                     field, guess, result);
        if (apart && result.distance > margins) return;
        found_ = true;
        touched_ = (triangle[0] + triangle[1] + triangle[2]) / btScalar(3);
        // One contact is all a trigger reads: on the triangle, along its face.
        btVector3 up =
            field.getBasis() * (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        up = up.length2() > 0 ? up.normalized() : btVector3(0, 1, 0);
        const btScalar depth = apart ? result.distance - margins : -margins;
        const btVector3 onTriangle = apart ? result.witnesses[1] : field * touched_;
        if (swapped_) {
            out_.setShapeIdentifiersA(part, index);
            out_.addContactPoint(-up, onTriangle + up * depth, depth);
        } else {
            out_.setShapeIdentifiersB(part, index);
            out_.addContactPoint(up, onTriangle, depth);
        }
    }

    bool found() const { return found_; }
    // The middle of the triangle reached, in the field's frame.
    const btVector3& touched() const { return touched_; }

private:
    const btCollisionObjectWrapper& convex_;
    const btCollisionObjectWrapper& terrain_;
    btManifoldResult& out_;
    bool swapped_;
    btScalar margin_;
    btVector3 lo_, hi_;
    bool found_ = false;
    btVector3 touched_{0, 0, 0};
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
    // A trigger resting on the ground mostly still reaches the triangle it reached last step:
    // those few are tried first, then (only if none is reached) everything under it.
    if (reached_) {
        const btVector3 near(btScalar(0.05), btScalar(0.05), btScalar(0.05));
        btVector3 a = lastTouch_ - near, b = lastTouch_ + near;
        a.setMax(lo);
        b.setMin(hi);
        field->processAllTriangles(&touch, a, b);
    }
    if (!touch.found()) field->processAllTriangles(&touch, lo, hi);
    reached_ = touch.found();
    if (reached_) lastTouch_ = touch.touched();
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
