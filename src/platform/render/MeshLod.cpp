/*
 * Builds coarser index lists with meshoptimizer and picks one by its error on screen. Build
 * appends levels to a shared index list, finest first, each with its range and error. Select then
 * walks those levels from the coarsest back.
 */
#include "platform/render/MeshLod.h"

#include <meshoptimizer.h>

#include <algorithm>

#include "platform/render/Mesh.h"

namespace sawari::MeshLod {

int Build(const Mesh& mesh, std::vector<unsigned>& indices, LodLevel levels[kMaxLevels],
          std::vector<unsigned>& scratch) {
    const std::vector<int>& tri = mesh.triangles();
    if (tri.empty()) return 0;
    const size_t base = indices.size();
    indices.insert(indices.end(), tri.begin(), tri.end());
    levels[0] = {static_cast<int>(base), static_cast<int>(tri.size()), 0.0f};
    int count = 1;
    if (static_cast<int>(tri.size()) < kMinTriangles * 3) return count;
    const std::vector<Vector3>& v = mesh.vertices();
    const float* positions = &v[0].x;
    const size_t stride = sizeof(Vector3);
    // The simplifier reports error relative to the mesh's size; this factor turns it into the
    // mesh's own units.
    const float scale = meshopt_simplifyScale(positions, v.size(), stride);
    // Layer borders count as steps of the surface: which layer leads, by a metre each.
    std::vector<Vector3> lifted;
    const std::vector<Color>& c = mesh.colors();
    if (mesh.layerBorders() && c.size() == v.size()) {
        lifted.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            const float sum = std::max(c[i].r + c[i].g + c[i].b + c[i].a, 1e-6f);
            // Only the simplifier sees these heights. A vertex wholly b rises by 2, one half g and
            // half b by 1.5.
            lifted[i] = v[i] + Vector3(0, (c[i].g + 2 * c[i].b + 3 * c[i].a) / sum, 0);
        }
        positions = &lifted[0].x;
    }
    scratch.resize(tri.size());
    size_t target = tri.size();
    int previous = static_cast<int>(tri.size());
    while (count < kMaxLevels) {
        // Halves, then rounds down to whole triangles: 150 indices give 75, then 36.
        target = target / 2 / 3 * 3;
        if (target < 3 * 8) break;
        float error = 0;
        // Always from the whole mesh (level 0, at the front), so errors do not pile up.
        const size_t n =
            meshopt_simplify(scratch.data(), &indices[base], tri.size(), positions, v.size(),
                             stride, target, 1.0f, meshopt_SimplifyLockBorder, &error);
        // After a level of 300 indices, a result above 240 ends the search.
        if (n == 0 || static_cast<int>(n) > previous * 4 / 5) break;
        const size_t first = indices.size();
        indices.insert(indices.end(), scratch.begin(), scratch.begin() + static_cast<long>(n));
        levels[count] = {static_cast<int>(first), static_cast<int>(n),
                         std::max(error * scale, levels[count - 1].error)};
        previous = static_cast<int>(n);
        ++count;
    }
    return count;
}

int Select(const LodLevel* levels, int count, float pixelsPerMetre, float tolerance) {
    for (int i = count - 1; i > 0; --i) {
        if (levels[i].error * pixelsPerMetre <= tolerance) return i;
    }
    return 0;
}

}  // namespace sawari::MeshLod
