#pragma once
// Collects a shape's channels face by face, each triangle wound to front along the direction it
// is given, then hands them to a mesh in one go.
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace sawari {

struct MeshFaces {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tri;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    // Emits the triangle so that its front faces along `outward`.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        if (Vec3::Dot(Vec3::Cross(v[b] - v[a], v[c] - v[a]), outward) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // A quad a-b-c-d around its edge; both triangles front along `outward`.
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // A flat convex polygon (its points in order round its edge) facing along `outward`, or
    // against it should its points turn the other way; uv from `uvOf`.
    template <class Uv>
    void Face(const std::vector<Vector3>& p, Vector3 outward, Uv uvOf) {
        Vector3 normal = Vec3::Normalize(Vec3::Cross(p[1] - p[0], p[2] - p[0]));
        if (Vec3::Dot(normal, outward) < 0) normal = -normal;
        const int first = Add(p[0], normal, uvOf(p[0]));
        for (size_t i = 1; i < p.size(); ++i) Add(p[i], normal, uvOf(p[i]));
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            Triangle(first, first + static_cast<int>(i), first + static_cast<int>(i) + 1, normal);
        }
    }
    void Face(const std::vector<Vector3>& p, const Vector3& outward) {
        Face(p, outward, [](const Vector3&) { return Vector2(0, 0); });
    }
    std::shared_ptr<Mesh> Finish() {
        auto m = std::make_shared<Mesh>();
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(tri));
        return m;
    }
};

}  // namespace sawari
