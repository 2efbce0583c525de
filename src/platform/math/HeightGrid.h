#pragma once
// Heights on a regular grid in the XZ plane, shared by the terrain's collider and its drawn mesh
// so both stand on the same triangles. Point (x, z) sits at origin + (x·cellSize, height,
// z·cellSize). Every cell splits into two triangles along its diagonal from (x + 1, z) to
// (x, z + 1), the split Bullet's height field uses.
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

struct HeightGrid {
    int columns = 0;             // points along X (cells + 1)
    int rows = 0;                // points along Z (cells + 1)
    float cellSize = 1;          // m
    Vector3 origin{0};           // local position of point (0, 0) at height 0
    std::vector<float> heights;  // m, rows × columns, row by row: heights[z · columns + x]

    HeightGrid() = default;
    // A flat grid of columns × rows points.
    HeightGrid(int columns, int rows, float cellSize, const Vector3& origin = Vector3(0));

    // At least one cell, a positive cell size and a height per point.
    bool IsValid() const;
    int cellsX() const { return columns - 1; }
    int cellsZ() const { return rows - 1; }
    float At(int x, int z) const { return heights[static_cast<size_t>(z) * columns + x]; }
    float& At(int x, int z) { return heights[static_cast<size_t>(z) * columns + x]; }
    // Local position of a grid point.
    Vector3 Point(int x, int z) const;
    float MinHeight() const;
    float MaxHeight() const;
    // Size of the grid along X and Z (m).
    Vector2 extent() const;

    // Height of the surface over a local (x, z) on the cell's triangles; false outside the grid.
    bool SampleHeight(float x, float z, float& height) const;
    // The two triangles of cell (x, z) as point indices (x, z) pairs, each clockwise seen from
    // above (our front faces): first the one at point (x, z), then the one at (x + 1, z + 1).
    static void CellTriangles(int x, int z, int out[2][3][2]);
};

}  // namespace sawari
