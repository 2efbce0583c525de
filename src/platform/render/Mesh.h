#pragma once
// A triangle mesh as plain data. Game code rebuilds some meshes every frame (skid marks); the
// renderer watches version() and uploads again when it changes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace sawari {

// The joints (indices into a skin's joint list) that move one vertex, and how much each.
struct BoneWeight {
    std::array<uint16_t, 4> joints{};
    Vector4 weights{0};
};

class Mesh {
public:
    // Setters replace a whole channel. Channels other than vertices are optional: empty, or one
    // entry per vertex. The copying forms reuse the channel's storage, so a mesh rebuilt every
    // frame from the caller's own buffers stops allocating once it has reached its size.
    void SetVertices(std::vector<Vector3>&& v);
    void SetVertices(const std::vector<Vector3>& v);
    void SetNormals(std::vector<Vector3>&& n);
    void SetNormals(const std::vector<Vector3>& n);
    void SetTangents(std::vector<Vector4>&& t);
    void SetTangents(const std::vector<Vector4>& t);
    void SetColors(std::vector<Color>&& c);
    void SetColors(const std::vector<Color>& c);
    void SetUV(std::vector<Vector2>&& uv);
    void SetUV(const std::vector<Vector2>& uv);
    // Skinned meshes only: one entry per vertex.
    void SetBoneWeights(std::vector<BoneWeight>&& w);
    void SetBoneWeights(const std::vector<BoneWeight>& w);
    // Skinned meshes: per joint, from the mesh into the joint's space at the bind pose (what a
    // renderer uses when it is given none of its own).
    void SetBindPoses(std::vector<Matrix4x4> poses) { bindPoses_ = std::move(poses); }
    // Three indices per triangle, clockwise seen from the front in our left-handed world, so
    // cross(b - a, c - a) points out of the front face.
    void SetTriangles(std::vector<int>&& indices);
    void SetTriangles(const std::vector<int>& indices);
    // Drops every channel.
    void Clear();
    void RecalculateBounds();
    // Smooth normals: area-weighted average of the faces meeting at each vertex.
    void RecalculateNormals();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_; }
    // One more than the highest joint index that carries weight: the joints a skin must have.
    int jointsUsed() const { return jointsUsed_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Grows by one on every change.
    uint64_t version() const { return version_; }
    // For a mesh rebuilt often (skid marks, the ocean): the renderer draws it whole rather than
    // simplifying it for far views on every change.
    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }
    // Its vertex colours are shares of ground layers whose borders the coarser detail levels
    // keep: simplified by position alone, a long triangle would smear a path across a lawn.
    void MarkLayerBorders() { layerBorders_ = true; }
    bool layerBorders() const { return layerBorders_; }
    // Every index names a vertex and every optional channel is empty or per vertex. The
    // renderer draws nothing of a mesh that is not.
    bool IsValid() const;

private:
    void CountJoints();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindPoses_;
    int jointsUsed_ = 0;
    Bounds bounds_;
    uint64_t version_ = 0;
    bool dynamic_ = false;
    bool layerBorders_ = false;
};

// Built-in shapes, centred on the origin, with normals, uv and bounds.
namespace Meshes {
std::shared_ptr<Mesh> Box(const Vector3& size = Vec3::one);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
// Along Y; height includes both caps (clamped to at least 2 × radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                              int capRings = 6);
// Along Y, closed at both ends.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// In the XZ plane facing +Y.
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
// A plane of cellsX × cellsZ quads, cellSize metres each, facing +Y.
std::shared_ptr<Mesh> Grid(int cellsX, int cellsZ, float cellSize = 1.0f);
}  // namespace Meshes

// Gives a scene object its mesh; a mesh may be shared by many filters.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;
};

}  // namespace sawari
