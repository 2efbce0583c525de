/*
 * Joins placed pieces into one vertex list and one index list. Each Append puts a piece's
 * transformed points at the end of the shared vectors and shifts its indices to match. Build moves
 * those vectors into a new mesh and resets the builder.
 */
#include "platform/render/MeshBuilder.h"

namespace sawari {

void MeshBuilder::Append(const Mesh& mesh, const Matrix4x4& place, const Color& color,
                         const Vector2& uvScale) {
    const int first = static_cast<int>(vertices_.size());
    // One piece without full uv switches uv off for the whole batch; what was gathered before it
    // stays unused until Build clears it.
    allUv_ = allUv_ && mesh.uv().size() == mesh.vertices().size();
    if (allUv_) {
        for (const Vector2& t : mesh.uv()) uv_.push_back(t * uvScale);
    }
    // The inverse transpose keeps normals square to their faces under uneven scale: stretching x
    // by 2 halves a normal's x.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    const bool hasNormals = mesh.normals().size() == mesh.vertices().size();
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
        vertices_.push_back(Vector3(place * Vector4(mesh.vertices()[i], 1.0f)));
        const Vector3 n = hasNormals ? turn * mesh.normals()[i] : Vector3(0, 1, 0);
        const float length = glm::length(n);
        normals_.push_back(length > 1e-8f ? n / length : Vector3(0, 1, 0));
        colors_.push_back(color);
    }
    // A mirroring placement turns the winding around.
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0;
    const std::vector<int>& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        triangles_.push_back(first + t[i]);
        triangles_.push_back(first + t[mirrored ? i + 2 : i + 1]);
        triangles_.push_back(first + t[mirrored ? i + 1 : i + 2]);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetColors(std::move(colors_));
    if (allUv_) mesh->SetUV(std::move(uv_));
    mesh->SetTriangles(std::move(triangles_));
    // A moved-from vector's contents are unspecified, so each is cleared before the next batch.
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    allUv_ = true;
    triangles_.clear();
    return mesh;
}

}  // namespace sawari
