#pragma once
// Several meshes, each placed and coloured, as one: static decor that would otherwise be drawn
// as hundreds of small instances (a wood of trees) becomes a few draws. llvmpipe pays for every
// instance of a draw on the calling thread, far more than for the vertices themselves.
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace sawari {

class MeshBuilder {
public:
    // The mesh's points moved by `place` (normals turned with it), every point `color`, its uv
    // times `uvScale` (a picture repeated over a larger piece). The built mesh has uv only when
    // every piece had them.
    void Append(const Mesh& mesh, const Matrix4x4& place, const Color& color,
                const Vector2& uvScale = {1, 1});
    bool empty() const { return vertices_.empty(); }
    // The mesh so far, with vertex colours; the builder starts empty again.
    std::shared_ptr<Mesh> Build();

private:
    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    bool allUv_ = true;
    std::vector<int> triangles_;
};

}  // namespace sawari
