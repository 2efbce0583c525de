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
#include <LinearMath/btAlignedAllocator.h>

#include <glm/geometric.hpp>

#include <new>

#include "platform/physics/bullet/BoxTriangle.h"
#include "platform/physics/bullet/CapsuleTerrainAlgorithm.h"
#include "platform/physics/bullet/HeightFieldShape.h"
#include "platform/physics/bullet/SphereTriangle.h"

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
               const btVector3& hi, const btTransform& inField)
        : convex_(convex),
          terrain_(terrain),
          out_(out),
          swapped_(swapped),
          margin_(margin),
          lo_(lo),
          hi_(hi),
          inField_(inField) {}

    void processTriangle(btVector3* triangle, int part, int index) override {
        if (found_ || !TestTriangleAgainstAabb2(triangle, lo_, hi_)) return;
        const int type = convex_.getCollisionShape()->getShapeType();
        if (type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE) {
            glm::dvec3 v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = glm::dvec3(triangle[k].x(), triangle[k].y(), triangle[k].z());
            TryClosedForm(v, part, index);
        } else {
            Gjk(triangle, part, index);
        }
    }

    // A sphere or a box against one triangle (field frame) in closed form; GJK only where the
    // closed form cannot tell (a box whose core is within its margin of the triangle).
    bool TryClosedForm(const glm::dvec3* v, int part, int index) {
        if (found_) return true;
        const auto* shape = static_cast<const btConvexShape*>(convex_.getCollisionShape());
        const btScalar margins = shape->getMargin() + margin_;
        const btVector3& o = inField_.getOrigin();
        const glm::dvec3 centre(o.x(), o.y(), o.z());
        btVector3 triangle[3];
        for (int k = 0; k < 3; ++k) {
            triangle[k].setValue(static_cast<btScalar>(v[k].x), static_cast<btScalar>(v[k].y),
                                 static_cast<btScalar>(v[k].z));
        }
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // The sphere's core is its centre, its margin its radius.
            const glm::dvec3 q = ClosestOnTriangle(centre, v[0], v[1], v[2]);
            const double distance = glm::length(centre - q);
            if (distance > margins) return false;
            const btVector3 onTriangle(static_cast<btScalar>(q.x), static_cast<btScalar>(q.y),
                                       static_cast<btScalar>(q.z));
            Report(triangle, part, index, distance > 0, static_cast<btScalar>(distance),
                   terrain_.getWorldTransform() * onTriangle);
            return true;
        }
        const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithoutMargin();
        const btMatrix3x3& b = inField_.getBasis();
        glm::dvec3 axes[3];
        for (int i = 0; i < 3; ++i) {
            const btVector3 a = b.getColumn(i);
            axes[i] = glm::dvec3(a.x(), a.y(), a.z());
        }
        const double gap =
            BoxTriangleSeparation(centre, axes, glm::dvec3(h.x(), h.y(), h.z()), v, margins);
        if (gap > margins) return false;
        if (gap > 0) {
            Gjk(triangle, part, index);
        } else {
            Report(triangle, part, index, false, 0, btVector3(0, 0, 0));
        }
        return found_;
    }

    bool found() const { return found_; }
    // The middle of the triangle reached, in the field's frame.
    const btVector3& touched() const { return touched_; }
    int part() const { return part_; }
    int index() const { return index_; }

private:
    void Gjk(btVector3* triangle, int part, int index) {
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
        Report(triangle, part, index, apart, result.distance, result.witnesses[1]);
    }

    // `apart`: the cores are `distance` apart, `witness` (world) the nearest point on the
    // triangle; otherwise the cores overlap.
    void Report(const btVector3* triangle, int part, int index, bool apart, btScalar distance,
                const btVector3& witness) {
        found_ = true;
        part_ = part;
        index_ = index;
        touched_ = (triangle[0] + triangle[1] + triangle[2]) / btScalar(3);
        const auto* shape = static_cast<const btConvexShape*>(convex_.getCollisionShape());
        const btScalar margins = shape->getMargin() + margin_;
        const btTransform& field = terrain_.getWorldTransform();
        // One contact is all a trigger reads: on the triangle, along its face.
        btVector3 up =
            field.getBasis() * (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        up = up.length2() > 0 ? up.normalized() : btVector3(0, 1, 0);
        const btScalar depth = apart ? distance - margins : -margins;
        const btVector3 onTriangle = apart ? witness : field * touched_;
        contact_ = swapped_ ? TriggerTerrainAlgorithm::Contact{-up, onTriangle + up * depth, depth}
                            : TriggerTerrainAlgorithm::Contact{up, onTriangle, depth};
        TriggerTerrainAlgorithm::Add(out_, swapped_, part, index, contact_);
    }

public:
    const TriggerTerrainAlgorithm::Contact& contact() const { return contact_; }

private:
    const btCollisionObjectWrapper& convex_;
    const btCollisionObjectWrapper& terrain_;
    btManifoldResult& out_;
    bool swapped_;
    btScalar margin_;
    btVector3 lo_, hi_;
    btTransform inField_;  // the convex shape's pose in the field's frame
    bool found_ = false;
    btVector3 touched_{0, 0, 0};
    int part_ = 0, index_ = 0;
    TriggerTerrainAlgorithm::Contact contact_;
};

// This algorithm for a trigger, the closed form for a capsule, Bullet's own for the rest.
class ChooseFunc final : public btCollisionAlgorithmCreateFunc {
public:
    ChooseFunc(btCollisionAlgorithmCreateFunc* fallback, bool swapped)
        : fallback_(fallback), swapped_(swapped) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        if (!IsTrigger(a) && !IsTrigger(b)) {
            if (CapsuleTerrainAlgorithm::Takes(a, b, swapped_)) {
                return CapsuleTerrainAlgorithm::Create(ci, a, b, swapped_);
            }
            return fallback_->CreateCollisionAlgorithm(ci, a, b);
        }
        // Larger than the blocks of Bullet's algorithm pool: from Bullet's own allocator, which
        // the dispatcher frees it back to (and which recycles its blocks).
        void* memory = btAlignedAlloc(sizeof(TriggerTerrainAlgorithm), 16);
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
    // Nothing moved since the last step (a parked vehicle's triggers): the same answer again.
    const Poses poses{convex->getWorldTransform(),
                      terrain->getWorldTransform(),
                      convex->getCollisionShape(),
                      field,
                      lo,
                      hi};
    if (known_ && poses == poses_) {
        if (reached_) Add(*out, swapped_, lastPart_, lastIndex_, contact_);
        return;
    }
    poses_ = poses;
    known_ = true;
    FirstTouch touch(*convex, *terrain, *out, swapped_, margin, lo, hi, toField);
    const int convexType = convex->getCollisionShape()->getShapeType();
    if (field->getShapeType() == TERRAIN_SHAPE_PROXYTYPE &&
        (convexType == SPHERE_SHAPE_PROXYTYPE || convexType == BOX_SHAPE_PROXYTYPE)) {
        // Every height field in our worlds is ours: its cells are walked here, each triangle
        // tested in closed form, the one reached last step first.
        const auto& heights = static_cast<const HeightFieldShape&>(*field);
        auto test = [&](const glm::dvec3* v, int x, int z, int k) {
            return touch.TryClosedForm(v, 2 * x + k, z);
        };
        if (reached_) {
            glm::dvec3 v[3];
            heights.Triangle(lastPart_ / 2, lastIndex_, lastPart_ % 2, v);
            test(v, lastPart_ / 2, lastIndex_, lastPart_ % 2);
        }
        if (!touch.found()) {
            heights.ForEachTriangle(glm::dvec3(lo.x(), lo.y(), lo.z()),
                                    glm::dvec3(hi.x(), hi.y(), hi.z()), test);
        }
    } else {
        // A trigger resting on the ground mostly still reaches the triangle it reached last
        // step: those few are tried first, then (only if none is reached) everything under it.
        if (reached_) {
            const btVector3 near(btScalar(0.05), btScalar(0.05), btScalar(0.05));
            btVector3 a = lastTouch_ - near, b = lastTouch_ + near;
            a.setMax(lo);
            b.setMin(hi);
            field->processAllTriangles(&touch, a, b);
        }
        if (!touch.found()) field->processAllTriangles(&touch, lo, hi);
    }
    reached_ = touch.found();
    if (reached_) {
        lastTouch_ = touch.touched();
        lastPart_ = touch.part();
        lastIndex_ = touch.index();
        contact_ = touch.contact();
    }
}

void TriggerTerrainAlgorithm::Add(btManifoldResult& out, bool swapped, int part, int index,
                                  const Contact& c) {
    if (swapped) {
        out.setShapeIdentifiersA(part, index);
    } else {
        out.setShapeIdentifiersB(part, index);
    }
    out.addContactPoint(c.normal, c.point, c.depth);
}

bool TriggerTerrainAlgorithm::Poses::operator==(const Poses& o) const {
    return convex == o.convex && field == o.field && convexShape == o.convexShape &&
           fieldShape == o.fieldShape && lo == o.lo && hi == o.hi;
}

std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> TriggerTerrainAlgorithm::Install(
    btCollisionDispatcher& dispatcher) {
    btCollisionConfiguration* config = dispatcher.getCollisionConfiguration();
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> choosers;
    for (int ground : {TERRAIN_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE}) {
        for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type) {
            for (bool swapped : {false, true}) {
                const int first = swapped ? ground : type;
                const int second = swapped ? type : ground;
                choosers.push_back(std::make_unique<ChooseFunc>(
                    config->getCollisionAlgorithmCreateFunc(first, second), swapped));
                dispatcher.registerCollisionCreateFunc(first, second, choosers.back().get());
            }
        }
    }
    return choosers;
}

}  // namespace sawari
