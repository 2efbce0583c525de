/*
 * Packs a mesh's channels into one interleaved vertex buffer and an index buffer, kept per mesh
 * address. Get answers from the map while address, version and owner all match, and otherwise has
 * Upload refill the entry through scratch vectors that all meshes share. Collect erases stale
 * entries, so a pointer from Get must not be kept across it. The GL context must be current
 * wherever buffers are filled or freed, the destructor included.
 */
#include "platform/render/gl/GpuMeshCache.h"

#include <epoxy/gl.h>

#include "platform/render/Mesh.h"

namespace sawari {

namespace {
// position 3, normal 3, colour 4, uv 2; skinned meshes add joints 4 and weights 4.
constexpr int kFloatsPerVertex = 12;
// The plain 12 floats come first, then 4 joints and 4 weights: 12 + 4 + 4 = 20.
constexpr int kSkinnedFloatsPerVertex = 20;
// Where the vertex shader reads the joints and their weights.
constexpr int kJointsAttribute = 12, kWeightsAttribute = 13;
}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, gpu] : meshes_) Free(gpu);
}

void GpuMeshCache::Free(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ebo) glDeleteBuffers(1, &gpu.ebo);
    gpu.vao = gpu.vbo = gpu.ebo = 0;
}

const GpuMesh* GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh, uint64_t frame) {
    if (!mesh) return nullptr;
    auto found = meshes_.find(mesh.get());
    // The common case, every frame: uploaded and unchanged, so already known to be valid.
    if (found != meshes_.end() && found->second.version == mesh->version() &&
        found->second.source.lock() == mesh) {
        found->second.lastUsedFrame = frame;
        return &found->second;
    }
    if (mesh->triangles().empty() || !mesh->IsValid()) return nullptr;
    // Also finds the entry of an older version, or of a dead mesh at this address; its buffers and
    // their capacities then carry over to the new data.
    GpuMesh& gpu = meshes_[mesh.get()];
    gpu.source = mesh;
    Upload(*mesh, gpu);
    gpu.version = mesh->version();
    gpu.lastUsedFrame = frame;
    return &gpu;
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& uv = mesh.uv();
    const auto& bones = mesh.boneWeights();
    const bool skinned = !bones.empty();
    const int width = skinned ? kSkinnedFloatsPerVertex : kFloatsPerVertex;
    scratch_.resize(v.size() * width);
    for (size_t i = 0; i < v.size(); ++i) {
        float* o = &scratch_[i * width];
        // An absent channel is filled with a constant (normal up, white, uv 0), so the stride does
        // not depend on which of these a mesh has.
        Vector3 normal = n.empty() ? Vector3(0, 1, 0) : n[i];
        Color col = c.empty() ? Color::White() : c[i];
        Vector2 t = uv.empty() ? Vector2(0) : uv[i];
        const float values[kFloatsPerVertex] = {v[i].x,   v[i].y,   v[i].z, normal.x,
                                                normal.y, normal.z, col.r,  col.g,
                                                col.b,    col.a,    t.x,    t.y};
        std::copy(values, values + kFloatsPerVertex, o);
        if (!skinned) continue;
        // Weights that do not add up to one would shrink or swell the vertex; none at all
        // leave it on the first joint.
        const BoneWeight& b = bones[i];
        const float sum = b.weights.x + b.weights.y + b.weights.z + b.weights.w;
        const bool weighed = sum > 1e-6f;
        // Weights (2, 1, 1, 0) sum to 4 and become (0.5, 0.25, 0.25, 0).
        const Vector4 w = weighed ? b.weights / sum : Vector4(1, 0, 0, 0);
        // A joint without weight still gets read: point it at one that surely exists.
        auto joint = [&](int k) {
            return weighed && b.weights[k] != 0 ? static_cast<float>(b.joints[k]) : 0.0f;
        };
        const float skin[8] = {joint(0), joint(1), joint(2), joint(3), w.x, w.y, w.z, w.w};
        std::copy(skin, skin + 8, o + kFloatsPerVertex);
    }
    if (gpu.vao && gpu.skinned != skinned) {
        // The layout changes with the channels: start over with fresh buffers.
        Free(gpu);
        // Fresh buffers have no storage yet; an old capacity would send the data to
        // glBufferSubData, which cannot allocate any.
        gpu.vertexCapacity = gpu.indexCapacity = 0;
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        const GLsizei stride = width * sizeof(float);
        // Counted in floats: colour starts after 3 + 3, at float 6, which is byte 24.
        const int offsets[4] = {0, 3, 6, 10};
        const int sizes[4] = {3, 3, 4, 2};
        for (int a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsets[a] * sizeof(float)));
        }
        if (skinned) {
            for (int a = 0; a < 2; ++a) {
                const int location = a == 0 ? kJointsAttribute : kWeightsAttribute;
                glEnableVertexAttribArray(location);
                glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>((12 + 4 * a) * sizeof(float)));
            }
        }
        gpu.skinned = skinned;
    }
    // The element buffer binding belongs to the vertex array, so this also selects the index
    // buffer filled below. The array buffer binding does not, so it is bound by hand.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    size_t vertexBytes = scratch_.size() * sizeof(float);
    // Capacities are in bytes. Data that fits overwrites the front of the existing storage instead
    // of allocating again.
    if (vertexBytes > gpu.vertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, scratch_.data(), GL_DYNAMIC_DRAW);
        gpu.vertexCapacity = vertexBytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, scratch_.data());
    }
    indexScratch_.clear();
    if (!mesh.dynamic()) {
        // Simplified again on every change: the levels depend on the mesh alone.
        gpu.lodCount = MeshLod::Build(mesh, indexScratch_, gpu.lods, lodScratch_);
    } else {
        const auto& tri = mesh.triangles();
        indexScratch_.assign(tri.begin(), tri.end());
        // One level spanning all indices, so a mesh that changes often is not simplified on each
        // upload.
        gpu.lods[0] = {0, static_cast<int>(tri.size()), 0.0f};
        gpu.lodCount = 1;
    }
    size_t indexBytes = indexScratch_.size() * sizeof(unsigned);
    if (indexBytes > gpu.indexCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexScratch_.data(), GL_DYNAMIC_DRAW);
        gpu.indexCapacity = indexBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indexScratch_.data());
    }
    gpu.indexCount = gpu.lods[0].indexCount;
    glBindVertexArray(0);
}

void GpuMeshCache::Collect(uint64_t frame) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& gpu = it->second;
        // With keepFrames at 300, a mesh last used in frame 100 survives frame 400 and goes in
        // 401. The difference is unsigned, so `frame` must not be behind an entry's last use.
        if (gpu.source.expired() || frame - gpu.lastUsedFrame > keepFrames) {
            Free(gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sawari
