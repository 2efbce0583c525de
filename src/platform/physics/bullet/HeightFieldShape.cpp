/*
 * Answers rays, swept spheres and Bullet's triangle walks against a grid of heights. Queries
 * arrive in the shape's frame and are turned into grid units through step_, half_ and mid_, which
 * the constructor derives from the grid and the scale; Vertex goes the other way. A ray is clipped
 * to the grid's box and walked cell by cell, with the two triangles of a cell tested in double
 * precision. A sweep instead visits the triangles near the move and keeps the earliest contact.
 */
#include "platform/physics/bullet/HeightFieldShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/physics/bullet/RayShapes.h"
#include "platform/physics/bullet/SphereTriangle.h"

namespace sawari {

// The storage base is built first, so Bullet gets a pointer into the copy held here; g has been
// moved from by then and must not be read again. The 1 makes Y the up axis.
HeightFieldShape::HeightFieldShape(HeightGrid g, const btVector3& scale)
    : HeightStorage{std::move(g)},
      btHeightfieldTerrainShape(HeightStorage::grid.columns, HeightStorage::grid.rows,
                                HeightStorage::grid.heights.data(), HeightStorage::grid.MinHeight(),
                                HeightStorage::grid.MaxHeight(), 1, false) {
    const HeightGrid& hg = HeightStorage::grid;
    const btVector3 s(std::fabs(scale.x()), std::fabs(scale.y()), std::fabs(scale.z()));
    setLocalScaling(btVector3(hg.cellSize * s.x(), s.y(), hg.cellSize * s.z()));
    step_[0] = static_cast<double>(hg.cellSize) * s.x();
    step_[1] = s.y();
    step_[2] = static_cast<double>(hg.cellSize) * s.z();
    // The frame's origin is the middle of the grid and of its height range. With 4 cells along X,
    // half_[0] is 2 and point 0 sits two steps to the negative side; with heights from 10 to 30,
    // mid_ is 20.
    half_[0] = hg.cellsX() * 0.5;
    half_[1] = hg.cellsZ() * 0.5;
    minHeight_ = hg.MinHeight();
    maxHeight_ = hg.MaxHeight();
    mid_ = (minHeight_ + maxHeight_) * 0.5;
}

void HeightFieldShape::getAabb(const btTransform& t, btVector3& lo, btVector3& hi) const {
    btHeightfieldTerrainShape::getAabb(t, lo, hi);
    // Without a margin the box ends exactly at the outer edges, where a ray straight down the
    // edge can slip past the broadphase.
    const btVector3 pad(1e-3f, 1e-3f, 1e-3f);
    lo -= pad;
    hi += pad;
}

void HeightFieldShape::processAllTriangles(btTriangleCallback* callback, const btVector3& lo,
                                           const btVector3& hi) const {
    const HeightGrid& g = grid();
    if (g.IsValid()) {
        // The points Bullet's walk reaches lie within a point of the box's ends; two more on
        // each side keep this a superset whatever the rounding.
        const double x0 = lo.x() / step_[0] + half_[0], x1 = hi.x() / step_[0] + half_[0];
        const double z0 = lo.z() / step_[2] + half_[1], z1 = hi.z() / step_[2] + half_[1];
        // The limit of 2 matches the widening below: past this test px1 is at least 0 and px0 at
        // most cellsX(), so the first At reads inside the grid. On a large grid, a box from 3.4 to
        // 5.2 looks at points 1 to 8.
        if (x1 < -2 || z1 < -2 || x0 > g.cellsX() + 2 || z0 > g.cellsZ() + 2) return;
        const int px0 = std::max(0, static_cast<int>(std::floor(x0)) - 2);
        const int px1 = std::min(g.columns - 1, static_cast<int>(std::ceil(x1)) + 2);
        const int pz0 = std::max(0, static_cast<int>(std::floor(z0)) - 2);
        const int pz1 = std::min(g.rows - 1, static_cast<int>(std::ceil(z1)) + 2);
        float low = g.At(px0, pz0), high = low;
        for (int z = pz0; z <= pz1; ++z) {
            for (int x = px0; x <= px1; ++x) {
                low = std::min(low, g.At(x, z));
                high = std::max(high, g.At(x, z));
            }
        }
        // Heights to the shape's frame exactly as Bullet's getVertex has them (an increasing
        // map, so the extremes stay extremes), tested as its walk tests each triangle.
        const btScalar bottom = (low - m_localOrigin.getY()) * m_localScaling.getY();
        const btScalar top = (high - m_localOrigin.getY()) * m_localScaling.getY();
        if (bottom > hi.y() || top < lo.y()) return;
    }
    btHeightfieldTerrainShape::processAllTriangles(callback, lo, hi);
}

void HeightFieldShape::Vertex(int x, int z, double out[3]) const {
    out[0] = (x - half_[0]) * step_[0];
    out[1] = (grid().At(x, z) - mid_) * step_[1];
    out[2] = (z - half_[1]) * step_[2];
}

namespace {
// Möller–Trumbore from both sides; the barycentric tolerance keeps rays along shared edges from
// slipping between two triangles.
bool RayTriangle(const double a[3], const double b[3], const double c[3], const double o[3],
                 const double d[3], double& t, double n[3]) {
    const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                         d[0] * e2[1] - d[1] * e2[0]};
    // Near zero when the ray runs along the triangle's plane or the triangle has no area. Its sign
    // tells which side the ray comes from, and fabs lets both through.
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (std::fabs(det) < 1e-18) return false;
    const double inv = 1.0 / det;
    const double s[3] = {o[0] - a[0], o[1] - a[1], o[2] - a[2]};
    // u and v are the weights of b and c at the crossing. For a (0,0,0), b (1,0,0), c (0,0,1), a
    // ray from (0.25,1,0.25) along (0,-2,0) gives det -2, u and v 0.25 and hit 0.5.
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) * inv;
    // Rays come in single precision, moved into the shape's frame: a hundred-thousandth of an
    // edge is noise, not a miss.
    constexpr double kSlack = 1e-5;
    if (u < -kSlack || u > 1 + kSlack) return false;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2],
                         s[0] * e1[1] - s[1] * e1[0]};
    const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) * inv;
    if (v < -kSlack || u + v > 1 + kSlack) return false;
    const double hit = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv;
    // d is the whole ray, not a unit vector, so hit is a fraction of it and a value past 1 lies
    // beyond its end.
    if (hit < 0 || hit > 1) return false;
    t = hit;
    n[0] = e1[1] * e2[2] - e1[2] * e2[1];
    n[1] = e1[2] * e2[0] - e1[0] * e2[2];
    n[2] = e1[0] * e2[1] - e1[1] * e2[0];
    return true;
}
}  // namespace

// A ray can cross both triangles where the cell folds along its diagonal, so both are tested and
// the smaller fraction wins. t and n are written only on a crossing; found keeps an unset t from
// being compared.
bool HeightFieldShape::RayCell(int x, int z, const double o[3], const double d[3], double& t,
                               double n[3]) const {
    int tris[2][3][2];
    HeightGrid::CellTriangles(x, z, tris);
    bool found = false;
    for (const auto& tri : tris) {
        double a[3], b[3], c[3], hit, hn[3];
        Vertex(tri[0][0], tri[0][1], a);
        Vertex(tri[1][0], tri[1][1], b);
        Vertex(tri[2][0], tri[2][1], c);
        if (RayTriangle(a, b, c, o, d, hit, hn) && (!found || hit < t)) {
            t = hit;
            std::copy(hn, hn + 3, n);
            found = true;
        }
    }
    return found;
}

bool HeightFieldShape::Raycast(const btVector3& from, const btVector3& dir, btScalar& fraction,
                               btVector3& normal) const {
    const HeightGrid& g = grid();
    if (!g.IsValid()) return false;
    const double o[3] = {from.x(), from.y(), from.z()};
    const double d[3] = {dir.x(), dir.y(), dir.z()};
    // The ray in grid units: x and z in cells from point (0, 0), y in raw heights.
    const double go[3] = {o[0] / step_[0] + half_[0], o[1] / step_[1] + mid_,
                          o[2] / step_[2] + half_[1]};
    // The conversion keeps proportions along the ray, so a fraction means the same point here as
    // in the shape's frame, and the walk's limits match the fractions RayCell works in.
    const double gd[3] = {d[0] / step_[0], d[1] / step_[1], d[2] / step_[2]};
    // Clip to the grid's box, a little grown so rays along its faces still see the edge cells.
    constexpr double kPad = 1e-4;
    const double lo[3] = {-kPad, minHeight_ - kPad, -kPad};
    const double hi[3] = {g.cellsX() + kPad, maxHeight_ + kPad, g.cellsZ() + kPad};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(gd[i]) < 1e-15) {
            if (go[i] < lo[i] || go[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - go[i]) / gd[i], b = (hi[i] - go[i]) / gd[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Walk the cells the ray's footprint crosses, nearest first: the first cell with a
    // crossing holds the nearest one.
    const double px = go[0] + gd[0] * t0, pz = go[2] + gd[2] * t0;
    // Entry on the far edge floors to one past the last cell, such as 10 of 10, and the pad can
    // give -1; the clamp brings both back.
    int cx = std::clamp(static_cast<int>(std::floor(px)), 0, g.cellsX() - 1);
    int cz = std::clamp(static_cast<int>(std::floor(pz)), 0, g.cellsZ() - 1);
    const int sx = gd[0] > 0 ? 1 : -1, sz = gd[2] > 0 ? 1 : -1;
    const bool movesX = std::fabs(gd[0]) > 1e-15, movesZ = std::fabs(gd[2]) > 1e-15;
    const double dx = movesX ? 1.0 / std::fabs(gd[0]) : 0, dz = movesZ ? 1.0 / std::fabs(gd[2]) : 0;
    // The fraction at which the ray leaves the present cell on each axis: from 3.5 moving 4, the
    // border at 4 comes at 0.125 and later ones 0.25 apart. An axis without movement gets 2,
    // beyond any t1, so it is never stepped.
    double nextX = movesX ? ((sx > 0 ? cx + 1 : cx) - go[0]) / gd[0] : 2;
    double nextZ = movesZ ? ((sz > 0 ? cz + 1 : cz) - go[2]) / gd[2] : 2;
    const int steps = g.cellsX() + g.cellsZ() + 2;

    for (int i = 0; i < steps; ++i) {
        double t, n[3];
        if (RayCell(cx, cz, o, d, t, n)) {
            fraction = static_cast<btScalar>(t);
            btVector3 nn(static_cast<btScalar>(n[0]), static_cast<btScalar>(n[1]),
                         static_cast<btScalar>(n[2]));
            nn.normalize();
            normal = nn.dot(dir) > 0 ? -nn : nn;
            return true;
        }
        // Cross the nearer border, and stop once it lies past the end of the clipped ray. At a
        // corner, where both are equal, Z goes first and X on the next pass.
        if (nextX < nextZ) {
            if (nextX > t1) break;
            cx += sx;
            nextX += dx;
        } else {
            if (nextZ > t1) break;
            cz += sz;
            nextZ += dz;
        }
        if (cx < 0 || cz < 0 || cx >= g.cellsX() || cz >= g.cellsZ()) break;
    }
    return false;
}

void HeightFieldShape::Triangle(int x, int z, int k, glm::dvec3 out[3]) const {
    int tris[2][3][2];
    HeightGrid::CellTriangles(x, z, tris);
    for (int v = 0; v < 3; ++v) Vertex(tris[k][v][0], tris[k][v][1], &out[v].x);
}

void HeightFieldShape::SphereSweep(const btVector3& from, const btVector3& dir, btScalar radius,
                                   SphereSweepResult& result) const {
    result = SphereSweepResult{};
    const glm::dvec3 o(from.x(), from.y(), from.z()), d(dir.x(), dir.y(), dir.z());
    const double r = radius;
    double best = 2;
    glm::dvec3 bestPoint(0);
    const glm::dvec3 lo = glm::min(o, o + d) - r, hi = glm::max(o, o + d) + r;
    result.startsInside = ForEachTriangle(lo, hi, [&](const glm::dvec3* v, int, int, int) {
        const glm::dvec3 near = ClosestOnTriangle(o, v[0], v[1], v[2]);
        // Overlap at the start ends the search at once and overrides contacts found so far; mere
        // touching does not count, as the compare is strict.
        if (glm::dot(o - near, o - near) < r * r) return true;
        double t;
        glm::dvec3 point;
        if (SweepSphereTriangle(o, d, r, v[0], v[1], v[2], t, point) && t < best) {
            best = t;
            bestPoint = point;
        }
        return false;
    });
    if (result.startsInside || best > 1) return;
    result.hit = true;
    result.fraction = static_cast<btScalar>(best);
    // From the contact to the centre at that moment. A sphere of radius 0.5 falling 3 from height
    // 2 onto flat ground at 0 has best 0.5, centre height 0.5 and normal (0, 1, 0). With radius 0
    // the two points can coincide, hence the upward fallback.
    glm::dvec3 n = o + d * best - bestPoint;
    const double len = glm::length(n);
    n = len > 0 ? n / len : glm::dvec3(0, 1, 0);
    result.point.setValue(static_cast<btScalar>(bestPoint.x), static_cast<btScalar>(bestPoint.y),
                          static_cast<btScalar>(bestPoint.z));
    result.normal.setValue(static_cast<btScalar>(n.x), static_cast<btScalar>(n.y),
                           static_cast<btScalar>(n.z));
}

}  // namespace sawari
