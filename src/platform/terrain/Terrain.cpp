/*
 * Turns a height grid into a collider and drawn chunks, and answers height queries from the same
 * grid. Build checks the grid before touching anything, then drops the old chunks, reuses or adds
 * the collider, and creates one child object per block of cells. SampleHeight reads grid_, so it
 * returns false where the grid has no height to give.
 */
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/render/TerrainMesh.h"

namespace sawari {

bool Terrain::Build(HeightGrid grid) {
    if (!grid.IsValid()) {
        Debug::LogWarning("Terrain '", name(), "': the height grid is not valid; kept as it was");
        return false;
    }
    for (const Ref<GameObject>& old : chunkObjects_) {
        if (old) scene().Destroy(*old);
    }
    chunkObjects_.clear();
    chunks_.clear();
    grid_ = std::move(grid);
    HeightFieldCollider* hf = collider_.get();
    if (!hf) {
        hf = &gameObject().AddComponent<HeightFieldCollider>();
        collider_ = hf;
    }
    hf->grid = grid_;
    hf->SetSharedMaterial(physicMaterial);
    hf->MarkHeightsChanged();
    // At least 1, or the loops below would never advance. With 70 cells and chunkCells 32, chunks
    // start at 0, 32 and 64, the last with 6 cells left.
    const int step = std::max(chunkCells, 1);
    for (int z = 0; z < grid_.cellsZ(); z += step) {
        for (int x = 0; x < grid_.cellsX(); x += step) {
            GameObject& chunk = scene().CreateObject(name() + " Chunk", &transform());
            chunk.SetLayer(gameObject().layer());
            chunk.AddComponent<MeshFilter>(Meshes::TerrainChunk(grid_, x, z, step, step));
            MeshRenderer& r = chunk.AddComponent<MeshRenderer>();
            r.material = material;
            r.castShadows = castShadows;
            chunks_.emplace_back(r);
            chunkObjects_.emplace_back(chunk);
        }
    }
    return true;
}

bool Terrain::SampleHeight(const Vector3& world, float& height) const {
    const Transform& t = transform();
    const Vector3 local = t.InverseTransformPoint(world);
    float h = 0;
    if (!grid_.SampleHeight(local.x, local.z, h)) return false;
    // The whole local point is transformed back, so the terrain's position, rotation and scale all
    // count. On failure above, height keeps its old value.
    height = t.TransformPoint(Vector3(local.x, h, local.z)).y;
    return true;
}

}  // namespace sawari
