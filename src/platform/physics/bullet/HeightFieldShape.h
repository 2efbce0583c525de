#pragma once
// Bullet's height field over its own copy of the heights, with an exact ray test that walks only
// the cells under the ray. Physics-internal.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/math/HeightGrid.h"

namespace sawari {
struct SphereSweepResult;
}

namespace sawari {

namespace detail {
// Bullet's shape only points at its heights: they live here, built before it.
struct HeightStorage {
    HeightGrid grid;
};
}  // namespace detail

class HeightFieldShape final : private detail::HeightStorage, public btHeightfieldTerrainShape {
public:
    // `scale`: the object's scale (its size is used).
    HeightFieldShape(HeightGrid grid, const btVector3& scale);

    const HeightGrid& grid() const { return HeightStorage::grid; }
    void getAabb(const btTransform& t, btVector3& lo, btVector3& hi) const override;
    // Ray from o along d (shape-local, t in [0, 1]): the nearest crossing of the surface from
    // either side, with the normal against the ray.
    bool Raycast(const btVector3& o, const btVector3& d, btScalar& t, btVector3& normal) const;
    // A sphere of `radius` moved from o to o + d (shape-local), against the triangles of the
    // cells under the move only: `result` as SphereSweepShape gives it, in the shape's frame.
    void SphereSweep(const btVector3& o, const btVector3& d, btScalar radius,
                     SphereSweepResult& result) const;

private:
    // Shape-local position of grid point (x, z), in double for the exact ray test.
    void Vertex(int x, int z, double out[3]) const;
    bool RayCell(int x, int z, const double o[3], const double d[3], double& t, double n[3]) const;

    double step_[3];  // m per grid unit along X, per height unit along Y, per grid unit along Z
    double half_[2];  // half the grid in grid units along X and Z
    double mid_;      // the height Bullet centres on
    // The grid never changes under the shape: its bounds are kept, not looked up per ray.
    double minHeight_;
    double maxHeight_;
};

}  // namespace sawari
