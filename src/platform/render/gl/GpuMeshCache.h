#pragma once
// GPU copies of meshes, uploaded again whenever a mesh's version changes (skid marks rebuild
// theirs every frame). Entries of meshes gone or undrawn for a while are freed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshLod.h"

namespace sawari {

class Mesh;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    // Level 0 is the mesh itself; a dynamic mesh has only that one.
    LodLevel lods[MeshLod::kMaxLevels];
    int lodCount = 1;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
    size_t vertexCapacity = 0, indexCapacity = 0;
    bool skinned = false;        // carries joints and weights per vertex
    std::weak_ptr<Mesh> source;  // tells a new mesh at a reused address from the old one
};

class GpuMeshCache {
public:
    // Frames a mesh may go undrawn before its buffers are freed.
    uint64_t keepFrames = 300;

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for a mesh the renderer cannot draw (invalid or empty).
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, uint64_t frame);
    void Collect(uint64_t frame);

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::vector<float> scratch_;
    std::vector<unsigned> indexScratch_, lodScratch_;
};

}  // namespace sawari
