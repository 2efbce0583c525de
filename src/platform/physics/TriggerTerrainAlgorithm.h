#pragma once
// A trigger only needs to know whether it overlaps a height field: the triangles under it are
// tried one at a time until the first it reaches, and that one contact is all it keeps (Bullet's
// own algorithm tests every triangle under the trigger and keeps a persistent contact set).
// Spheres and boxes are tested in closed form; other shapes by GJK between the shapes' cores.
// Bodies that collide keep Bullet's algorithm. Physics-internal.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

#include <memory>
#include <vector>

class btPersistentManifold;
class btCollisionConfiguration;
class btCollisionDispatcher;

namespace sawari {

class TriggerTerrainAlgorithm final : public btCollisionAlgorithm {
public:
    // `swapped`: the height field is the first object of the pair.
    TriggerTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                            const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                            bool swapped);
    ~TriggerTerrainAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Installs the choice for every convex shape against a height field in `dispatcher`; the
    // dispatcher points at what is returned, which must outlive its use.
    static std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> Install(
        btCollisionDispatcher& dispatcher);

private:
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
    bool reached_ = false;  // the last step found a triangle it reaches, about lastTouch_
    btVector3 lastTouch_{0, 0, 0};
    int lastPart_ = 0, lastIndex_ = 0;  // the triangle reached, as the height field numbers it
};

}  // namespace sawari
