/*
 * Collides a capsule with a concave ground shape by treating the capsule as a core segment with a
 * radius around it. processCollision brings the capsule into the ground's frame and lets the shape
 * hand its nearby triangles to Contacts, which turns the nearest points of core and triangle into
 * a contact, or passes the triangle to Bullet's own algorithm when they are too close. Contacts
 * gather in one manifold that the algorithm holds for its lifetime. Shapes are cast unchecked, so
 * Takes has to be true for a pair before Create is used on it.
 */
#include "platform/physics/bullet/CapsuleTerrainAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <glm/geometric.hpp>

#include <new>

#include "platform/physics/bullet/SegmentTriangle.h"

namespace sawari {

namespace {

glm::dvec3 D(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btVector3 B(const glm::dvec3& v) {
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

// Below this the core's nearest points give no sound normal: Bullet's test (with its
// penetration solver) takes the triangle.
constexpr double kTooNear = 1e-4;

// One contact per triangle, as Bullet's convex-against-triangle test gives it: the normal from
// the triangle to the capsule, the point on the triangle's rounded surface, the depth the gap
// between the rounded shapes.
class Contacts final : public btTriangleCallback {
public:
    Contacts(btDispatcher& dispatcher, const btDispatcherInfo& info,
             const btCollisionObjectWrapper& capsule, const btCollisionObjectWrapper& ground,
             btPersistentManifold& manifold, btManifoldResult& out, btScalar groundMargin,
             const btTransform& inGround, const btVector3& lo, const btVector3& hi)
        : dispatcher_(dispatcher),
          info_(info),
          capsule_(capsule),
          ground_(ground),
          manifold_(manifold),
          out_(out),
          groundMargin_(groundMargin),
          lo_(lo),
          hi_(hi) {
        const auto& shape = static_cast<const btCapsuleShape&>(*capsule.getCollisionShape());
        // The core runs along the capsule's up axis only: with a half height of 0.5 and up axis 1
        // its ends are (0, 0.5, 0) and (0, -0.5, 0) before the transform.
        btVector3 half(0, 0, 0);
        half[shape.getUpAxis()] = shape.getHalfHeight();
        p0_ = D(inGround * half);
        p1_ = D(inGround * -half);
        // A Bullet capsule's margin is its radius, so this sum is the core-to-triangle distance at
        // which the two rounded surfaces just touch.
        margins_ = static_cast<double>(shape.getMargin()) + groundMargin;
    }

    void processTriangle(btVector3* triangle, int part, int index) override {
        // Drops triangles outside the grown box before the costlier nearest-point search.
        if (!TestTriangleAgainstAabb2(triangle, lo_, hi_)) return;
        // The result may list either body first. Part and triangle index belong on the ground's
        // side, and have to be set before a contact is added because the contact copies them.
        const bool groundFirst = out_.getBody0Internal() == ground_.getCollisionObject();
        if (groundFirst) {
            out_.setShapeIdentifiersA(part, index);
        } else {
            out_.setShapeIdentifiersB(part, index);
        }
        glm::dvec3 onCore, onTriangle;
        if (ClosestSegmentTriangle(p0_, p1_, D(triangle[0]), D(triangle[1]), D(triangle[2]), onCore,
                                   onTriangle)) {
            const glm::dvec3 gap = onCore - onTriangle;
            const double distance = glm::length(gap);
            if (distance >= kTooNear) {
                // Negative when the surfaces overlap: a radius of 0.5 and a ground margin of 0.04
                // with the core 0.5 away give -0.04. A gap wider than the breaking threshold ends
                // the triangle here, without trying Bullet's test.
                const double depth = distance - margins_;
                if (depth > static_cast<double>(manifold_.getContactBreakingThreshold())) return;
                const glm::dvec3 n = gap / distance;
                const btTransform& pose = ground_.getWorldTransform();
                // The normal is a direction and takes the rotation alone, while the point takes
                // the whole pose. Both leave the ground's frame here, as the result expects world
                // space.
                out_.addContactPoint(pose.getBasis() * B(n),
                                     pose * B(onTriangle + n * static_cast<double>(groundMargin_)),
                                     static_cast<btScalar>(depth));
                return;
            }
        }
        BulletsOwn(triangle, part, index, groundFirst);
    }

private:
    // The triangle as Bullet's convex-against-concave walk tests it.
    void BulletsOwn(btVector3* triangle, int part, int index, bool groundFirst) {
        // The corners stay in the ground's frame, so the wrapper reuses the ground's transform and
        // collision object.
        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        shape.setMargin(groundMargin_);
        btCollisionObjectWrapper wrap(&ground_, &shape, ground_.getCollisionObject(),
                                      ground_.getWorldTransform(), part, index);
        // Handing over the shared manifold makes this algorithm add its contacts beside those
        // found directly.
        btCollisionAlgorithm* algorithm =
            dispatcher_.findAlgorithm(&capsule_, &wrap, &manifold_, BT_CONTACT_POINT_ALGORITHMS);
        const btCollisionObjectWrapper* kept =
            groundFirst ? out_.getBody0Wrap() : out_.getBody1Wrap();
        // While the algorithm runs, the result has to see the triangle in place of the whole
        // ground shape. The old wrapper must go back afterwards, since wrap lives on this stack
        // frame and the result outlives it.
        if (groundFirst) {
            out_.setBody0Wrap(&wrap);
        } else {
            out_.setBody1Wrap(&wrap);
        }
        algorithm->processCollision(&capsule_, &wrap, info_, &out_);
        if (groundFirst) {
            out_.setBody0Wrap(kept);
        } else {
            out_.setBody1Wrap(kept);
        }
        // The memory belongs to the dispatcher, so the destructor is called by hand and the block
        // handed back; delete would be wrong here.
        algorithm->~btCollisionAlgorithm();
        dispatcher_.freeCollisionAlgorithm(algorithm);
    }

    // The references are borrowed: a Contacts lives on the stack of one processCollision call and
    // must not outlast it.
    btDispatcher& dispatcher_;
    const btDispatcherInfo& info_;
    const btCollisionObjectWrapper& capsule_;
    const btCollisionObjectWrapper& ground_;
    btPersistentManifold& manifold_;
    btManifoldResult& out_;
    btScalar groundMargin_;
    btVector3 lo_, hi_;
    glm::dvec3 p0_, p1_;  // the capsule's core, in the ground's frame
    double margins_;
};

}  // namespace

CapsuleTerrainAlgorithm::CapsuleTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b, bool swapped)
    : btCollisionAlgorithm(ci), swapped_(swapped) {
    const btCollisionObjectWrapper* capsule = swapped ? b : a;
    const btCollisionObjectWrapper* ground = swapped ? a : b;
    // The capsule is body 0 of the manifold and the ground body 1, whichever way round the pair
    // came. processCollision keeps the same order.
    manifold_ =
        m_dispatcher->getNewManifold(capsule->getCollisionObject(), ground->getCollisionObject());
}

CapsuleTerrainAlgorithm::~CapsuleTerrainAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

// The manifold is handed out even while it has no contacts; ownership stays here.
void CapsuleTerrainAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

void CapsuleTerrainAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo& info,
                                               btManifoldResult* out) {
    const btCollisionObjectWrapper* capsule = swapped_ ? b : a;
    const btCollisionObjectWrapper* ground = swapped_ ? a : b;
    const auto* shape = static_cast<const btConcaveShape*>(ground->getCollisionShape());
    const btScalar margin = shape->getMargin();
    // Has to come before the triangles are walked, because the result writes its contacts into the
    // manifold set here.
    out->setPersistentManifold(manifold_);
    manifold_->setBodies(capsule->getCollisionObject(), ground->getCollisionObject());
    // The capsule's box in the ground's frame, grown as Bullet grows it.
    const btTransform inGround =
        ground->getWorldTransform().inverse() * capsule->getWorldTransform();
    btVector3 lo, hi;
    capsule->getCollisionShape()->getAabb(inGround, lo, hi);
    // The box must reach as far as a contact can: a margin of 0.04 and a threshold of 0.02 widen
    // it by 0.06 on each side.
    const btScalar extra = margin + out->m_closestPointDistanceThreshold;
    lo -= btVector3(extra, extra, extra);
    hi += btVector3(extra, extra, extra);
    Contacts contacts(*m_dispatcher, info, *capsule, *ground, *manifold_, *out, margin, inGround,
                      lo, hi);
    shape->processAllTriangles(&contacts, lo, hi);
    // Runs once after the walk, even if no triangle was near, so that contacts kept from earlier
    // steps are measured again at the current poses and dropped when they have drifted apart.
    out->refreshContactPoints();
}

bool CapsuleTerrainAlgorithm::Takes(const btCollisionObjectWrapper* a,
                                    const btCollisionObjectWrapper* b, bool swapped) {
    // Looks at the convex side alone. The other shape must already be known to be concave, as
    // processCollision casts it without a test.
    const btCollisionObjectWrapper* convex = swapped ? b : a;
    return convex->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

btCollisionAlgorithm* CapsuleTerrainAlgorithm::Create(btCollisionAlgorithmConstructionInfo& ci,
                                                      const btCollisionObjectWrapper* a,
                                                      const btCollisionObjectWrapper* b,
                                                      bool swapped) {
    // Placement new into the dispatcher's memory: whoever ends the algorithm must run its
    // destructor, which releases the manifold, and then free the block through the dispatcher.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleTerrainAlgorithm));
    return new (memory) CapsuleTerrainAlgorithm(ci, a, b, swapped);
}

}  // namespace sawari
