/*
 * Builds a flat grid of heights and answers where its points lie, how high they reach and how high
 * the surface is between them. SampleHeight and CellTriangles rely on the same cell diagonal;
 * changing it in one alone would part the sampled ground from the triangles.
 */
#include "platform/math/HeightGrid.h"

#include <algorithm>
#include <cmath>

namespace sawari {

// The size of heights comes from the clamped members, which works because they are declared before
// it. A negative count gives an empty grid.
HeightGrid::HeightGrid(int c, int r, float cell, const Vector3& o)
    : columns(std::max(c, 0)),
      rows(std::max(r, 0)),
      cellSize(cell),
      origin(o),
      heights(static_cast<size_t>(columns) * rows, 0.0f) {}

// The fields are public, so heights can fall out of step with the counts. A NaN cell size fails
// the > 0 test.
bool HeightGrid::IsValid() const {
    return columns >= 2 && rows >= 2 && cellSize > 0 && std::isfinite(cellSize) &&
           heights.size() == static_cast<size_t>(columns) * rows;
}

Vector3 HeightGrid::Point(int x, int z) const {
    return origin + Vector3(x * cellSize, At(x, z), z * cellSize);
}

float HeightGrid::MinHeight() const {
    return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end());
}

float HeightGrid::MaxHeight() const {
    return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
}

Vector2 HeightGrid::extent() const {
    return {std::max(columns - 1, 0) * cellSize, std::max(rows - 1, 0) * cellSize};
}

bool HeightGrid::SampleHeight(float x, float z, float& height) const {
    if (!IsValid()) return false;
    const double gx = (static_cast<double>(x) - origin.x) / cellSize;
    const double gz = (static_cast<double>(z) - origin.z) / cellSize;
    // Put as a negated inside test so that NaN coordinates are refused too; height is then left
    // untouched.
    if (!(gx >= 0 && gz >= 0 && gx <= cellsX() && gz <= cellsZ())) return false;
    // The far edge belongs to the last cell: with 4 cells, gx = 4 gives cx = 3 and fx = 1, which
    // keeps cx + 1 within the grid.
    const int cx = std::min(static_cast<int>(gx), cellsX() - 1);
    const int cz = std::min(static_cast<int>(gz), cellsZ() - 1);
    const double fx = gx - cx, fz = gz - cz;
    const double h00 = At(cx, cz), h10 = At(cx + 1, cz), h01 = At(cx, cz + 1),
                 h11 = At(cx + 1, cz + 1);
    // The diagonal runs from (1, 0) to (0, 1): below it the triangle at (0, 0).
    const double h = fx + fz <= 1 ? h00 + fx * (h10 - h00) + fz * (h01 - h00)
                                  : h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
    height = static_cast<float>(h + origin.y);
    return true;
}

void HeightGrid::CellTriangles(int x, int z, int out[2][3][2]) {
    // Seen from above in our left-handed world (+X right, +Z up the page), (x, z) → (x, z + 1)
    // → (x + 1, z) turns clockwise.
    const int tris[2][3][2] = {{{x, z}, {x, z + 1}, {x + 1, z}},
                               {{x + 1, z}, {x, z + 1}, {x + 1, z + 1}}};
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            out[t][v][0] = tris[t][v][0];
            out[t][v][1] = tris[t][v][1];
        }
    }
}

}  // namespace sawari
