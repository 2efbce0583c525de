#pragma once
// A trigger box only needs to know whether it overlaps a box: the separating-axis test
// of two oriented boxes answers that, where Bullet's box-box algorithm clips faces for a full
// contact set every step (a vehicle's door volume resting on a box of ground pays for it).
// Bodies that collide keep Bullet's algorithm. Physics-internal.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

#include <memory>

class btPersistentManifold;
class btCollisionDispatcher;

namespace sawari {

// Whether two boxes (half extents `ea` and `eb`, placed by `a` and `b`) overlap; if they do,
// `normal` is the face axis of least overlap pointing from b toward a, and `overlap` its depth.
bool BoxesOverlap(const btTransform& a, const btVector3& ea, const btTransform& b,
                  const btVector3& eb, btVector3& normal, btScalar& overlap);

class TriggerBoxAlgorithm final : public btCollisionAlgorithm {
public:
    TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                        const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
    ~TriggerBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Installs the choice for box against box in `dispatcher`; the dispatcher points at what is
    // returned, which must outlive its use.
    static std::unique_ptr<btCollisionAlgorithmCreateFunc> Install(
        btCollisionDispatcher& dispatcher);

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace sawari
