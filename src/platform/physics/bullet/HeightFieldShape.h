#pragma once
// Bullet's height field over its own copy of the heights, with an exact ray test that walks only
// the cells under the ray. Physics-internal.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "platform/math/HeightGrid.h"

namespace sawari {

struct SphereSweepResult;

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
    // Bullet's own walk, skipped whole when the box lies above or below every point that walk
    // could reach (it would hand on none of its triangles): a body floating over the ground or
    // a trigger above it then costs a few height compares instead of a vertex per point.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& lo,
                             const btVector3& hi) const override;
    // Ray from o along d (shape-local, t in [0, 1]): the nearest crossing of the surface from
    // either side, with the normal against the ray.
    bool Raycast(const btVector3& o, const btVector3& d, btScalar& t, btVector3& normal) const;
    // A sphere of `radius` moved from o to o + d (shape-local), against the triangles of the
    // cells under the move only: `result` as SphereSweepShape gives it, in the shape's frame.
    void SphereSweep(const btVector3& o, const btVector3& d, btScalar radius,
                     SphereSweepResult& result) const;

    // Calls f(corners, x, z, k) for triangle k (0 or 1) of each cell (x, z) that may meet the
    // shape-local box lo..hi, until f returns true; returns whether one did.
    template <class F>
    bool ForEachTriangle(const glm::dvec3& lo, const glm::dvec3& hi, F&& f) const;
    // Shape-local corners of triangle k of cell (x, z).
    void Triangle(int x, int z, int k, glm::dvec3 out[3]) const;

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

template <class F>
bool HeightFieldShape::ForEachTriangle(const glm::dvec3& lo, const glm::dvec3& hi, F&& f) const {
    const HeightGrid& g = grid();
    if (!g.IsValid()) return false;
    // The box in grid units, heights in raw units.
    const double x0 = lo.x / step_[0] + half_[0], x1 = hi.x / step_[0] + half_[0];
    const double z0 = lo.z / step_[2] + half_[1], z1 = hi.z / step_[2] + half_[1];
    const double y0 = lo.y / step_[1] + mid_, y1 = hi.y / step_[1] + mid_;
    if (x1 < 0 || z1 < 0 || x0 > g.cellsX() || z0 > g.cellsZ()) return false;
    if (y1 < minHeight_ || y0 > maxHeight_) return false;
    const int cx0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int cx1 = std::min(g.cellsX() - 1, static_cast<int>(std::floor(x1)));
    const int cz0 = std::max(0, static_cast<int>(std::floor(z0)));
    const int cz1 = std::min(g.cellsZ() - 1, static_cast<int>(std::floor(z1)));
    for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
            const float h[4] = {g.At(x, z), g.At(x + 1, z), g.At(x, z + 1), g.At(x + 1, z + 1)};
            if (*std::max_element(h, h + 4) < y0 || *std::min_element(h, h + 4) > y1) continue;
            for (int k = 0; k < 2; ++k) {
                glm::dvec3 v[3];
                Triangle(x, z, k, v);
                if (f(static_cast<const glm::dvec3*>(v), x, z, k)) return true;
            }
        }
    }
    return false;
}

}  // namespace sawari
