#pragma once
// Drawable chunks of a height grid: the same points and the same diagonal split as the height
// field collider, so what is drawn is exactly what wheels and bodies stand on.
#include <memory>

#include "platform/math/HeightGrid.h"
#include "platform/render/Mesh.h"

namespace sawari::Meshes {

// Cells [firstX, firstX + cellsX) × [firstZ, firstZ + cellsZ) of the grid (clipped to it), in
// the grid's local frame, with smooth normals taken from the whole grid (so neighbouring chunks
// meet without a seam), uv across the whole grid and bounds. Null for an invalid grid or an
// empty range.
std::shared_ptr<Mesh> TerrainChunk(const HeightGrid& grid, int firstX, int firstZ, int cellsX,
                                   int cellsZ);

}  // namespace sawari::Meshes
