#include "platform/render/FacadeMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Mesh.h"

namespace sawari::Meshes {

namespace {
float Repeats(float length, float unit) {
    return std::max(1.0f, std::round(length / std::max(unit, 0.1f)));
}
}  // namespace

std::shared_ptr<Mesh> Facade(const Vector3& size, float bay, float storey) {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    const Vector3 h = size * 0.5f;
    // A quad from its top-left corner, right and down edges as seen from outside.
    auto quad = [&](const Vector3& topLeft, const Vector3& right, const Vector3& down,
                    const Vector3& normal, float us, float vs) {
        const int a = static_cast<int>(v.size());
        v.insert(v.end(), {topLeft, topLeft + right, topLeft + right + down, topLeft + down});
        n.insert(n.end(), 4, normal);
        uv.insert(uv.end(), {{0, 0}, {us, 0}, {us, vs}, {0, vs}});
        int b = a + 1, c = a + 2;
        // Front faces wind so the cross of their edges points out.
        if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), normal) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
        int d = a + 3;
        b = a + 2;
        c = d;
        if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), normal) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    };
    const float storeys = Repeats(size.y, storey);
    const Vector3 down(0, -size.y, 0);
    // Each wall: its outward normal, and its right edge seen from outside (up × inward).
    const Vector3 normals[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    for (const Vector3& out : normals) {
        const Vector3 right = glm::cross(Vector3(0, 1, 0), -out);
        const float width = std::fabs(glm::dot(right, size));
        const float depth = std::fabs(glm::dot(out, size));
        const Vector3 topLeft = out * (depth * 0.5f) - right * (width * 0.5f) + Vector3(0, h.y, 0);
        quad(topLeft, right * width, down, out, Repeats(width, bay), storeys);
    }
    // The roof and floor: uv in metres over the bay, so a texture on them is not stretched.
    quad({-h.x, h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z}, {0, 1, 0}, size.x / bay, size.z / bay);
    quad({-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z}, {0, -1, 0}, size.x / bay,
         size.z / bay);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace sawari::Meshes
