#pragma once
// Ground from a grid of heights: a height field collider and mesh chunks drawn from the same
// triangles, on child objects of this one.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/HeightGrid.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

class HeightFieldCollider;

class Terrain : public Behaviour {
public:
    int chunkCells = 32;  // cells along each side of a drawn chunk
    Material material;    // of every chunk
    bool castShadows = true;
    std::shared_ptr<PhysicMaterial> physicMaterial;  // none = default surface

    // Makes (or remakes) the collider and the chunks from `grid`. An invalid grid changes
    // nothing and returns false.
    bool Build(HeightGrid grid);

    const HeightGrid& grid() const { return grid_; }
    HeightFieldCollider* collider() const { return collider_.get(); }
    const std::vector<Ref<MeshRenderer>>& chunks() const { return chunks_; }
    // World height of the surface under a world point (along the terrain's up).
    bool SampleHeight(const Vector3& world, float& height) const;

private:
    HeightGrid grid_;
    Ref<HeightFieldCollider> collider_;
    std::vector<Ref<MeshRenderer>> chunks_;
    std::vector<Ref<GameObject>> chunkObjects_;
};

}  // namespace sawari
