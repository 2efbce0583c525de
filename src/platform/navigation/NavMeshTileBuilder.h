#pragma once
// Cuts one tile of a navigation mesh from the world's triangles with Recast: voxels, the walkable
// surface kept agentRadius off walls, regions, polygons with their height detail, packed the way
// Detour takes a tile.
#include <memory>
#include <vector>

#include "platform/navigation/NavMeshSettings.h"

namespace sawari {

class NavMeshGeometry;

// A packed tile; Detour frees it once it holds it.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
    int polygons = 0;
};

class NavMeshTileBuilder {
public:
    NavMeshTileBuilder(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    ~NavMeshTileBuilder();

    // World metres along X and Z a tile covers (a whole number of cells).
    float tileWorldSize() const;
    // Metres of neighbouring ground each tile reads beyond its edge.
    float borderWorldSize() const;

    // Tile (x, z); empty data when nothing walkable lies in it.
    NavTileData Build(int x, int z);

private:
    struct Work;
    const NavMeshGeometry& geometry_;
    NavMeshSettings settings_;
    std::unique_ptr<Work> work_;
};

}  // namespace sawari
