/*
 * Builds a mesh for a rectangle of grid cells by clipping the range, emitting one vertex per grid
 * point and indexing two triangles per cell. Heights, normals and uv are read by whole-grid
 * coordinates; only the triangle indices are counted from the chunk's own corner.
 */
#include "platform/render/TerrainMesh.h"

#include <algorithm>
#include <vector>

namespace sawari::Meshes {

namespace {
// The slope-based normal at a grid point: central differences inside, one-sided at the edges.
Vector3 GridNormal(const HeightGrid& g, int x, int z) {
    // Clamping shortens the span at an edge, and the divisor follows it. Inside, with cells 2 wide
    // and neighbours at heights 1 and 3, dx is 2 / 4 = 0.5.
    const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, g.cellsX());
    const int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, g.cellsZ());
    const float dx = (g.At(x1, z) - g.At(x0, z)) / ((x1 - x0) * g.cellSize);
    const float dz = (g.At(x, z1) - g.At(x, z0)) / ((z1 - z0) * g.cellSize);
    return Vec3::Normalize(Vector3(-dx, 1, -dz));
}
}  // namespace

std::shared_ptr<Mesh> TerrainChunk(const HeightGrid& grid, int firstX, int firstZ, int cellsX,
                                   int cellsZ) {
    if (!grid.IsValid()) return nullptr;
    const int x0 = std::clamp(firstX, 0, grid.cellsX()), z0 = std::clamp(firstZ, 0, grid.cellsZ());
    // The end is clipped separately, so a range over the edge shrinks instead of sliding: first 6
    // plus 4 cells on an 8-cell grid leaves 6 to 8.
    const int x1 = std::clamp(firstX + cellsX, 0, grid.cellsX());
    const int z1 = std::clamp(firstZ + cellsZ, 0, grid.cellsZ());
    if (x1 <= x0 || z1 <= z0) return nullptr;
    const int stride = x1 - x0 + 1;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    const size_t count = static_cast<size_t>(stride) * (z1 - z0 + 1);
    vertices.reserve(count);
    normals.reserve(count);
    uv.reserve(count);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            vertices.push_back(grid.Point(x, z));
            normals.push_back(GridNormal(grid, x, z));
            uv.push_back(
                {static_cast<float>(x) / grid.cellsX(), static_cast<float>(z) / grid.cellsZ()});
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(x1 - x0) * (z1 - z0) * 6);
    for (int z = z0; z < z1; ++z) {
        for (int x = x0; x < x1; ++x) {
            int tris[2][3][2];
            HeightGrid::CellTriangles(x, z, tris);
            for (const auto& tri : tris) {
                // Grid points become row-major chunk indices. In a chunk of 2 × 2 cells starting
                // at (4, 6) the stride is 3, and point (5, 7) is 1 * 3 + 1 = 4.
                for (const auto& p : tri) triangles.push_back((p[1] - z0) * stride + (p[0] - x0));
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace sawari::Meshes
