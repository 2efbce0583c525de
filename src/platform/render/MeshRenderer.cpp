/*
 * Connects the MeshFilter on the same object to the renderer: its mesh becomes a draw item, and
 * its local bounds a world box.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

const Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->mesh.get() : nullptr;
}

void MeshRenderer::AppendDraws(std::vector<DrawItem>& out) const {
    MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh) return;
    // The item points at the filter's own shared_ptr, so the filter must outlive the frame's
    // draws.
    out.push_back({&f->mesh, transform().localToWorldMatrix(), material, castShadows, nullptr,
                   lodToleranceScale, maxDistance});
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    // Without a mesh the box has no size and sits at the object's position.
    if (!m) return {transform().position(), Vec3::zero};
    // The local box's corners through the object's matrix: centre moves, extents grow by the
    // absolute matrix.
    const Matrix4x4& world = transform().localToWorldMatrix();
    Vector3 center = Vector3(world * Vector4(m->bounds().center, 1.0f));
    Vector3 e = m->bounds().extents;
    Vector3 extents(0);
    for (int row = 0; row < 3; ++row) {
        // glm indexes by column first. A quarter turn about Y takes extents (1, 2, 3) to (3, 2,
        // 1).
        for (int col = 0; col < 3; ++col) extents[row] += std::fabs(world[col][row]) * e[col];
    }
    return {center, extents};
}

}  // namespace sawari
