#pragma once
// The triangles a navigation mesh is cut from: every static solid collider of a scene in world
// space, with each tile's share found once so a tile rasterises only what touches it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace sawari {

class Scene;

class NavMeshGeometry {
public:
    // An upright box's solid inside (its faces alone rasterise hollow).
    struct Solid {
        std::array<Vector3, 4> footprint;
        float bottom = 0, top = 0;  // m, world Y
        Vector2 min{0}, max{0};     // its footprint's extent along X and Z
    };

    // Collects the static colliders of the active objects on `layerMask`, in creation order (the
    // same scene gives the same triangles).
    void Gather(Scene& scene, uint32_t layerMask);
    // Sorts triangles into square tiles of `tileSize` from min(), each taking what lies within
    // `border` of it.
    void SplitIntoTiles(float tileSize, float border);

    // Changes whenever the triangles or solids do: what a baked mesh is filed under.
    uint64_t Fingerprint() const;

    bool empty() const { return indices_.empty(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    size_t colliderCount() const { return colliders_; }
    Vector3 min() const { return min_; }
    Vector3 max() const { return max_; }
    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }

    const float* vertexData() const { return &vertices_[0].x; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Indices (three per triangle) of the triangles of tile (x, z), copied into `out`.
    void TileTriangles(int x, int z, std::vector<int>& out) const;
    const Vector3& Vertex(uint32_t i) const { return vertices_[i]; }
    const std::vector<Solid>& solids() const { return solids_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Solid> solids_;
    size_t colliders_ = 0;
    Vector3 min_{0}, max_{0};
    int tilesX_ = 0, tilesZ_ = 0;
    // Triangle numbers of tile i at tileStart_[i] .. tileStart_[i + 1].
    std::vector<uint32_t> tileStart_, tileTriangles_;
};

}  // namespace sawari
