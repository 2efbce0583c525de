#pragma once
// The GL side of drawing the world: the sun's shadow map, lit meshes, billboards.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinPose.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/TextureCache.h"

namespace sawari {

class Camera;

struct PointLightData {
    Vector3 position;
    Vector3 direction;  // spot lights
    Vector3 color;      // colour × intensity
    float range;
    float cosHalfAngle;  // −2 for a point light
};

struct Billboard {
    Vector3 center;
    float size;  // m, half width
    Color color;
};

struct WorldFrame {
    const Camera* camera = nullptr;
    int x = 0, y = 0;  // the viewport's corner in the bound framebuffer (pixels)
    int width = 0, height = 0;
    uint64_t frame = 0;
    Color ambient;
    bool fog = true;
    Color fogColor;
    float fogDensity = 0;
    bool hasSun = false;
    Vector3 toSun{0, 1, 0};
    Vector3 sunColor{1, 1, 1};
    bool shadows = false;
    float shadowDistance = 60;
    int shadowMapSize = 2048;
    float lodTolerance = 1.0f;   // pixels a far mesh's simplified surface may move; 0 = whole
    bool blendMipLevels = true;  // false: a sampler's blend of two mip levels reads the nearest
    std::vector<PointLightData> lights;
    std::vector<DrawItem> items;
    std::vector<Billboard> particles;
    std::vector<Billboard> glows;
};

class WorldPass {
public:
    WorldPass() = default;
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // Draws into the bound framebuffer; returns the number of meshes drawn.
    int Draw(const WorldFrame& frame);
    // Triangles of the opaque and see-through batches of the last Draw (lamp passes aside).
    long long trianglesDrawn() const { return triangles_; }
    void Collect(uint64_t frame) {
        meshes_.Collect(frame);
        textures_.Collect(frame);
    }
    // The sun's orthographic view of the ground around the camera, into clip space; it moves
    // in whole texels of the map as the camera moves, so shadow edges hold still.
    static Matrix4x4 SunViewProj(const WorldFrame& frame);

private:
    bool Init();
    void ShadowPass(const WorldFrame& frame, const Matrix4x4& lightViewProj);
    // Whether the sun's box or its casters changed since the map was last drawn.
    bool ShadowMapStale(const WorldFrame& frame, const Matrix4x4& lightViewProj);
    void DrawBillboards(const std::vector<Billboard>& list, const WorldFrame& frame,
                        const Matrix4x4& viewProj, bool glow);

    // Programs come in variants for textured, skinned, glossy and layered surfaces (bits 1, 2,
    // 4 and 8).
    static constexpr int kVariants = 16;
    // The lit program for this many lights, with or without the sun's shadow map.
    GlProgram* WorldProgram(bool shadows, int lights, int variant = 0);

    std::array<std::array<std::array<std::unique_ptr<GlProgram>, 9>, 2>, kVariants> world_;
    std::array<std::unique_ptr<GlProgram>, kVariants> lamp_;
    // What each lit program was last given, so a frame sets its uniforms once.
    struct ProgramState {
        uint64_t generation = 0;
        uint32_t lights = ~0u;
        int vertexColorsLoc = -1, unlitLoc = -1, jointsLoc = -1, layersLoc = -1;  // looked up once
        bool located = false;
        void Locate(const GlProgram& program) {
            if (located) return;
            located = true;
            vertexColorsLoc = program.Uniform("uVertexColors");
            unlitLoc = program.Uniform("uUnlit");
            jointsLoc = program.Uniform("uJoints");
            layersLoc = program.Uniform("uLayerColor");
        }
    };
    std::array<std::array<std::array<ProgramState, 9>, 2>, kVariants> programState_{};
    std::array<ProgramState, kVariants> lampState_{};
    uint64_t generation_ = 0;  // counts Draw calls
    bool shadows_ = false;
    Matrix4x4 viewProj_{1.0f}, shadowMatrix_{1.0f};
    std::array<GlProgram, 2> depth_;  // plain, skinned
    GlProgram billboard_;
    GpuMeshCache meshes_;
    TextureCache textures_;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    // What the map was drawn from (box, casters' meshes and instances), bit for bit.
    std::vector<uint32_t> shadowKey_, shadowKeyScratch_;
    unsigned billboardVao_ = 0, billboardVbo_ = 0;
    size_t billboardCapacity_ = 0;
    std::vector<float> billboardScratch_;
    // One instanced draw: `count` instances of a mesh from instance `first` on.
    struct Batch {
        const GpuMesh* gpu;
        int first, count;
        int lod;  // the mesh's detail level
        // 1 vertex colours, 2 unlit, 4 mirrored, 8 textured, 16 skinned, 32 backdrop, 64 glossy,
        // 128 layered
        int flags;
        uint32_t lights;  // bits of the frame's lamps that reach these instances
        unsigned texture = 0, sampler = 0;
        const SkinPose* skin = nullptr;    // a skinned batch is one instance
        float nearest = 0;                 // metres from the eye to its nearest instance
        const Material* layers = nullptr;  // a layered batch's colours, valid for the frame
    };
    struct Entry {
        const GpuMesh* gpu;
        int item;
        int lod;
        bool visible, mirrored, casts;
        float nearest;  // metres from the eye: to the bounding sphere, or along an orthographic
                        // view to the box; 0 inside
        uint32_t lights;
        float distance;
        unsigned texture, sampler;  // 0 when drawn untextured
    };
    static int Variant(int flags) {
        return ((flags >> 3) & 1) | ((flags >> 4) & 1) << 1 | ((flags >> 6) & 1) << 2 |
               ((flags >> 7) & 1) << 3;
    }
    // model 16, colour 4, normal matrix 9, gloss 2 (strength, highlight exponent), padding
    static constexpr int kInstanceFloats = 32;

    // Uploads the meshes and this frame's instance data and groups the draws.
    void Prepare(const WorldFrame& frame, const Matrix4x4& viewProj, bool shadows,
                 const Matrix4x4& lightViewProj);
    // lamps: light each batch with the lamps that reach it too. startEarly: flush after the
    // first batch so llvmpipe starts rasterising at once.
    int DrawBatches(const std::vector<Batch>& batches, const WorldFrame& frame, bool lamps,
                    bool startEarly);
    // jointsLoc, layersLoc: where the bound program takes a skinned batch's joints and a
    // layered batch's colours.
    void DrawInstances(const Batch& batch, int jointsLoc, bool textures, int layersLoc = -1);
    // One additive pass per lamp over the opaque batches it reaches, cut to its screen rect.
    void DrawLampPasses(const WorldFrame& frame);
    // Binds the lit program for these lamps (bits of frame.lights), its uniforms set for the
    // frame; null when it cannot be built.
    const ProgramState* UseWorldProgram(const WorldFrame& frame, uint32_t lights, int variant);
    GlProgram* LampProgram(int variant);
    // Marks a variant that does not build; returns the plain program in its place.
    GlProgram* FallBack(int variant, GlProgram* plain);
    uint32_t brokenVariants_ = 0;
    void SetFrameUniforms(GlProgram& program, const WorldFrame& frame);
    static void SetLight(GlProgram& program, int slot, const PointLightData& light);

    std::vector<Entry> entries_;
    std::vector<float> jointRows_;  // one skinned draw's joints as the shader takes them
    std::vector<int> order_;
    std::vector<float> instances_;
    std::vector<Batch> opaqueBatches_, transparentBatches_, casterBatches_;
    unsigned instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    long long triangles_ = 0;
    bool ready_ = false, failed_ = false;
};

}  // namespace sawari
