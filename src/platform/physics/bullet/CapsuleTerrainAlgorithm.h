#pragma once
// A capsule that collides (the character's body) against a height field or a triangle mesh:
// Bullet's walk over the triangles under it, the same contact per triangle, but each worked out
// in closed form (the nearest points of its core segment and the triangle) in place of Bullet's
// iterative distance. Where the core passes through a triangle, Bullet's own test decides.
// Physics-internal.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;
class btManifoldResult;

namespace sawari {

class CapsuleTerrainAlgorithm final : public btCollisionAlgorithm {
public:
    // `swapped`: the ground is the first object of the pair.
    CapsuleTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                            const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                            bool swapped);
    ~CapsuleTerrainAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Whether the pair (ground second unless `swapped`) is one this algorithm takes.
    static bool Takes(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                      bool swapped);
    static btCollisionAlgorithm* Create(btCollisionAlgorithmConstructionInfo& ci,
                                        const btCollisionObjectWrapper* a,
                                        const btCollisionObjectWrapper* b, bool swapped);

private:
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

}  // namespace sawari
