#include "platform/render/gl/WorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/LampBounds.h"
#include "platform/render/gl/Shaders.h"

namespace sawari {

namespace {
// The six planes of a view-projection matrix (Gribb and Hartmann), each a·x + d ≥ 0 inside.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        Matrix4x4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        for (Vector4& p : planes) p /= glm::length(Vector3(p));
    }
    // The sphere is at least partly inside.
    bool Sees(const Vector3& centre, float radius) const {
        for (const Vector4& p : planes) {
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }
};

// The mesh's bounding sphere under the model matrix (a skinned mesh's as posed this frame), and
// the matrix's largest scale.
void BoundingSphere(const DrawItem& item, Vector3& centre, float& radius, float& scale) {
    const Matrix4x4& model = item.model;
    const Bounds& b = item.skin ? item.skin->bounds : (*item.mesh)->bounds();
    centre = Vector3(model * Vector4(b.center, 1.0f));
    scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                      glm::length(Vector3(model[2]))});
    radius = glm::length(b.extents) * scale;
}

// How near an orthographic camera's view comes to the mesh's box (under the model matrix, its
// centre already placed), along the view. Bounding spheres are a poor measure for a camera
// looking down on flat things: a wide ground or sea plane would seem to touch the eye and be
// drawn first, only to be shaded over by everything standing on it.
float NearestAlongView(const DrawItem& item, const Vector3& centre, const Vector3& eye,
                       const Vector3& forward) {
    const Bounds& b = item.skin ? item.skin->bounds : (*item.mesh)->bounds();
    const glm::mat3 m(item.model);
    // How far the turned box reaches along the view: |forward · each box axis| · extents.
    const float reach = glm::dot(glm::abs(glm::transpose(m) * forward), b.extents);
    return std::max(glm::dot(centre - eye, forward) - reach, 0.0f);
}

std::string Defines(bool shadows, int lights, bool lamp, int variant) {
    return "#version 330 core\n#define SHADOWS " + std::to_string(shadows ? 1 : 0) +
           "\n#define LIGHTS " + std::to_string(lights) + "\n#define LAMP " +
           std::to_string(lamp ? 1 : 0) + "\n#define TEXTURED " + std::to_string(variant & 1) +
           "\n#define SKINNED " + std::to_string((variant >> 1) & 1) + "\n#define GLOSSY " +
           std::to_string((variant >> 2) & 1) + "\n#define LAYERED " +
           std::to_string((variant >> 3) & 1) + "\n#define MAX_JOINTS " +
           std::to_string(kMaxSkinJoints) + "\n";
}

void SetVec3(int location, const Vector3& v) {
    glUniform3f(location, v.x, v.y, v.z);
}
}  // namespace

WorldPass::~WorldPass() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
    if (billboardVbo_) glDeleteBuffers(1, &billboardVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

bool WorldPass::Init() {
    if (ready_ || failed_) return ready_;
    const std::string depthPlain =
        Defines(false, 0, false, 0) + shaders::kSkinning + shaders::kDepthVertex;
    const std::string depthSkinned =
        Defines(false, 0, false, 2) + shaders::kSkinning + shaders::kDepthVertex;
    failed_ =
        !WorldProgram(false, 0) ||
        !depth_[0].Build("depth", depthPlain.c_str(), shaders::kDepthFragment) ||
        !depth_[1].Build("skinned depth", depthSkinned.c_str(), shaders::kDepthFragment) ||
        !billboard_.Build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment);
    if (failed_) return false;
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &billboardVao_);
    glGenBuffers(1, &billboardVbo_);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    const GLsizei stride = 10 * sizeof(float);
    const int offsets[4] = {0, 3, 5, 6};
    const int sizes[4] = {3, 2, 1, 4};
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[a] * sizeof(float)));
    }
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

namespace {
std::unique_ptr<GlProgram> BuildWorldProgram(bool shadows, int lights, bool lamp, int variant) {
    const std::string defines = Defines(shadows, lights, lamp, variant);
    const std::string vertex =
        defines + shaders::kSkinning + shaders::kToneMap + shaders::kWorldVertex;
    const std::string fragment = defines + shaders::kToneMap + shaders::kWorldFragment;
    auto program = std::make_unique<GlProgram>();
    if (!program->Build(lamp ? "lamp" : "world", vertex.c_str(), fragment.c_str())) return nullptr;
    return program;
}
}  // namespace

GlProgram* WorldPass::WorldProgram(bool shadows, int lights, int variant) {
    lights = std::clamp(lights, 0, shaders::kMaxLights);
    if (brokenVariants_ & (1u << variant)) return WorldProgram(shadows, lights, 0);
    std::unique_ptr<GlProgram>& slot = world_[variant][shadows ? 1 : 0][lights];
    if (!slot && !failed_) {
        slot = BuildWorldProgram(shadows, lights, false, variant);
        if (!slot && variant != 0) return FallBack(variant, WorldProgram(shadows, lights, 0));
        failed_ = !slot;
    }
    return slot.get();
}

GlProgram* WorldPass::LampProgram(int variant) {
    if (brokenVariants_ & (1u << variant)) return LampProgram(0);
    std::unique_ptr<GlProgram>& slot = lamp_[variant];
    if (!slot && !failed_) {
        slot = BuildWorldProgram(false, 1, true, variant);
        if (!slot && variant != 0) return FallBack(variant, LampProgram(0));
        failed_ = !slot;
    }
    return slot.get();
}

GlProgram* WorldPass::FallBack(int variant, GlProgram* plain) {
    // A driver that cannot build textured or skinned programs still draws the world plainly.
    brokenVariants_ |= 1u << variant;
    Debug::LogError("World pass: ", (variant & 1) ? "textured " : "",
                    (variant & 2) ? "skinned " : "", "surfaces are drawn plain");
    return plain;
}

void WorldPass::SetFrameUniforms(GlProgram& program, const WorldFrame& f) {
    glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
    SetVec3(program.Uniform("uEye"), f.camera->transform().position());
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE,
                       glm::value_ptr(shadowMatrix_));
    SetVec3(program.Uniform("uToSun"), f.toSun);
    SetVec3(program.Uniform("uSunColor"), f.hasSun ? f.sunColor : Vector3(0));
    // The ambient colour is given as it looks: the shaders light in linear terms.
    SetVec3(program.Uniform("uAmbient"),
            {f.ambient.r * f.ambient.r, f.ambient.g * f.ambient.g, f.ambient.b * f.ambient.b});
    SetVec3(program.Uniform("uFogColor"), {f.fogColor.r, f.fogColor.g, f.fogColor.b});
    const float density = f.fog ? f.fogDensity : 0.0f;  // per metre
    glUniform1f(program.Uniform("uFogScale"), density * density * 1.44269504f);
    glUniform1i(program.Uniform("uShadowMap"), 1);
}

void WorldPass::SetLight(GlProgram& program, int slot, const PointLightData& l) {
    char name[32];
    std::snprintf(name, sizeof name, "uLightPos[%d]", slot);
    SetVec3(program.Uniform(name), l.position);
    std::snprintf(name, sizeof name, "uLightDir[%d]", slot);
    SetVec3(program.Uniform(name), l.direction);
    std::snprintf(name, sizeof name, "uLightColor[%d]", slot);
    SetVec3(program.Uniform(name), l.color);
    std::snprintf(name, sizeof name, "uLightRange[%d]", slot);
    glUniform1f(program.Uniform(name), std::max(l.range, 1e-3f));
    std::snprintf(name, sizeof name, "uLightCos[%d]", slot);
    glUniform1f(program.Uniform(name), l.cosHalfAngle);
}

void WorldPass::Prepare(const WorldFrame& f, const Matrix4x4& viewProj, bool shadows,
                        const Matrix4x4& lightViewProj) {
    const Vector3 eye = f.camera->transform().position();
    const Frustum frustum(viewProj);
    const Frustum sunBox(lightViewProj);
    const int lights = std::min<int>(static_cast<int>(f.lights.size()), shaders::kMaxLights);
    // Pixels per metre across the view at one metre's distance (perspective) or anywhere
    // (orthographic): what a mesh's simplification error is measured in.
    const Camera& cam = *f.camera;
    const float halfHeight = static_cast<float>(f.height) * 0.5f;
    const float focal =
        cam.orthographic
            ? halfHeight / std::max(std::fabs(cam.orthographicSize), 1e-4f)
            : halfHeight / std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const float nearest = std::max(cam.nearClipPlane, 1e-3f);
    const Vector3 forward = cam.transform().forward();
    entries_.clear();
    for (size_t i = 0; i < f.items.size(); ++i) {
        const DrawItem& item = f.items[i];
        const GpuMesh* gpu = meshes_.Get(*item.mesh, f.frame);
        if (!gpu) continue;
        Entry e;
        e.gpu = gpu;
        e.item = static_cast<int>(i);
        // A texture needs the mesh's uv; without them the colour alone is drawn.
        e.texture = item.material.texture && !(*item.mesh)->uv().empty()
                        ? textures_.Get(item.material.texture, f.frame)
                        : 0;
        if (e.texture) {
            TextureSampler sampler = item.material.sampler;
            if (!f.blendMipLevels && sampler.mipmaps == MipmapMode::Linear) {
                sampler.mipmaps = MipmapMode::Nearest;
            }
            e.sampler = textures_.Sampler(sampler);
        } else {
            e.sampler = 0;
        }
        e.lod = 0;
        Vector3 centre;
        float radius, scale;
        BoundingSphere(item, centre, radius, scale);
        e.visible = frustum.Sees(centre, radius);
        // Only what lies in the sun's box can land in the map.
        e.casts = shadows && item.castShadows && !item.material.transparent &&
                  sunBox.Sees(centre, radius);
        if (!e.visible && !e.casts) continue;
        if (item.maxDistance > 0 && glm::length(centre - eye) - radius > item.maxDistance) continue;
        // A part that spans less than the detail tolerance on screen is left out, shadow and
        // all: far vehicles and props then cost what their few large parts cost.
        if (!cam.orthographic && f.lodTolerance > 0 && !item.skin && !(*item.mesh)->dynamic()) {
            const float reach = std::max(glm::length(centre - eye) - radius, nearest);
            const float across = focal * 2 * radius / reach;
            if (across < f.lodTolerance * std::max(item.lodToleranceScale, 0.0f)) continue;
        }
        e.distance = glm::length(Vector3(item.model[3]) - eye);
        // From the eye to the bounding sphere's nearest point; negative inside it.
        const float toSphere = glm::length(centre - eye) - radius;
        e.nearest = cam.orthographic ? NearestAlongView(item, centre, eye, forward)
                                     : std::max(toSphere, 0.0f);
        if (!item.skin && gpu->lodCount > 1 && f.lodTolerance > 0) {
            // Judged from the nearest point of the bounding sphere, so a large chunk the eye
            // stands beside keeps its detail.
            const float reach = cam.orthographic ? 1.0f : std::max(toSphere, nearest);
            const float pixelsPerMetre = focal * scale / reach;
            e.lod = MeshLod::Select(gpu->lods, gpu->lodCount, pixelsPerMetre,
                                    f.lodTolerance * std::max(item.lodToleranceScale, 0.0f));
        }
        // The lamps that can reach it; the rest of the world takes the sun-only program.
        e.lights = 0;
        for (int l = 0; l < lights; ++l) {
            const PointLightData& light = f.lights[static_cast<size_t>(l)];
            if (LampReaches(light, centre, radius)) e.lights |= 1u << l;
        }
        // A mirrored object (odd number of negative scales) turns its winding around.
        e.mirrored = glm::determinant(glm::mat3(item.model)) < 0;
        entries_.push_back(e);
    }
    const auto& items = f.items;
    auto flags = [&](const Entry& e) {
        const Material& m = items[e.item].material;
        return (m.vertexColors ? 1 : 0) | (m.unlit ? 2 : 0) | (e.mirrored ? 4 : 0) |
               (e.texture ? 8 : 0) | (items[e.item].skin ? 16 : 0) | (m.backdrop ? 32 : 0) |
               (m.specular > 0 && !m.unlit ? 64 : 0) |
               (m.layered && e.texture && m.vertexColors && !m.unlit ? 128 : 0);
    };
    // Opaque: grouped by mesh and material switches, one instanced draw per group.
    order_.clear();
    for (size_t k = 0; k < entries_.size(); ++k) {
        const Entry& e = entries_[k];
        if (e.visible && !items[e.item].material.transparent) order_.push_back(static_cast<int>(k));
    }
    // Near to far inside each group, so the depth test spares llvmpipe the hidden pixels.
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        if (ea.gpu != eb.gpu) return ea.gpu < eb.gpu;
        if (ea.lod != eb.lod) return ea.lod < eb.lod;
        if (flags(ea) != flags(eb)) return flags(ea) < flags(eb);
        if (ea.texture != eb.texture) return ea.texture < eb.texture;
        if (ea.sampler != eb.sampler) return ea.sampler < eb.sampler;
        if (ea.lights != eb.lights) return ea.lights < eb.lights;
        return ea.distance < eb.distance;
    });
    instances_.clear();
    auto build = [&](std::vector<Batch>& batches, bool merge) {
        batches.clear();
        for (int k : order_) {
            const Entry& e = entries_[k];
            const DrawItem& item = items[e.item];
            int fl = flags(e);
            // Each skinned draw has its own joints.
            if (!merge || batches.empty() || batches.back().gpu != e.gpu ||
                batches.back().lod != e.lod || batches.back().flags != fl ||
                batches.back().lights != e.lights || batches.back().texture != e.texture ||
                batches.back().sampler != e.sampler || (fl & 16) ||
                ((fl & 128) && batches.back().layers->layerColors != item.material.layerColors)) {
                batches.push_back({e.gpu, static_cast<int>(instances_.size() / kInstanceFloats), 0,
                                   e.lod, fl, e.lights, e.texture, e.sampler, item.skin, e.nearest,
                                   (fl & 128) ? &item.material : nullptr});
            }
            batches.back().nearest = std::min(batches.back().nearest, e.nearest);
            batches.back().count++;
            glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
            const float* m = glm::value_ptr(item.model);
            instances_.insert(instances_.end(), m, m + 16);
            const Color& c = item.material.color;
            instances_.insert(instances_.end(), {c.r, c.g, c.b, c.a});
            const float* n = glm::value_ptr(normal);
            instances_.insert(instances_.end(), n, n + 9);
            const Material& mat = item.material;
            instances_.insert(instances_.end(),
                              {std::clamp(mat.specular, 0.0f, 1.0f),
                               std::exp2(3 + 6 * std::clamp(mat.smoothness, 0.0f, 1.0f))});
            instances_.insert(instances_.end(), kInstanceFloats - 31, 0.0f);
        }
    };
    build(opaqueBatches_, true);
    // Near to far across groups too (by each group's nearest point): llvmpipe's early depth
    // test then skips shading most hidden pixels, which costs more than the order of vertex work.
    std::sort(opaqueBatches_.begin(), opaqueBatches_.end(), [](const Batch& a, const Batch& b) {
        // A backdrop encloses the eye, so it would come first; it goes last instead.
        if ((a.flags & 32) != (b.flags & 32)) return (a.flags & 32) < (b.flags & 32);
        if (a.nearest != b.nearest) return a.nearest < b.nearest;
        return a.first < b.first;
    });
    // See-through: far to near, each on its own so nearer ones blend over farther ones.
    order_.clear();
    for (size_t k = 0; k < entries_.size(); ++k) {
        const Entry& e = entries_[k];
        if (e.visible && items[e.item].material.transparent) order_.push_back(static_cast<int>(k));
    }
    std::sort(order_.begin(), order_.end(),
              [&](int a, int b) { return entries_[a].distance > entries_[b].distance; });
    build(transparentBatches_, false);
    // Shadow casters, seen or not: grouped by mesh.
    order_.clear();
    if (shadows) {
        for (size_t k = 0; k < entries_.size(); ++k) {
            if (entries_[k].casts) order_.push_back(static_cast<int>(k));
        }
        // Lamps do not matter to the sun's map.
        for (int k : order_) entries_[k].lights = 0;
        std::sort(order_.begin(), order_.end(), [&](int a, int b) {
            const Entry &ea = entries_[a], &eb = entries_[b];
            return ea.gpu != eb.gpu ? ea.gpu < eb.gpu : ea.lod < eb.lod;
        });
    }
    build(casterBatches_, true);
    // Winding and colour do not matter to the map; the skin does.
    for (Batch& b : casterBatches_) b.flags &= 16;

    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t bytes = instances_.size() * sizeof(float);
    if (bytes > instanceCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, instances_.data(), GL_STREAM_DRAW);
        instanceCapacity_ = bytes;
    } else if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
    }
}

void WorldPass::DrawInstances(const Batch& b, int jointsLoc, bool textures, int layersLoc) {
    const GLsizei stride = kInstanceFloats * sizeof(float);
    if (textures && b.texture) {
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glBindSampler(0, b.sampler);
    }
    if (b.layers && layersLoc >= 0) {
        float colors[12];
        for (int i = 0; i < 4; ++i) {
            const Color& c = b.layers->layerColors[static_cast<size_t>(i)];
            colors[i * 3] = c.r;
            colors[i * 3 + 1] = c.g;
            colors[i * 3 + 2] = c.b;
        }
        glUniform3fv(layersLoc, 4, colors);
    }
    if (b.skin) {
        // The shader takes each joint's top three rows.
        jointRows_.clear();
        for (int j = 0; j < b.skin->count; ++j) {
            const Matrix4x4& m = b.skin->matrices[j];
            for (int row = 0; row < 3; ++row) {
                jointRows_.insert(jointRows_.end(), {m[0][row], m[1][row], m[2][row], m[3][row]});
            }
        }
        glUniform4fv(jointsLoc, 3 * b.skin->count, jointRows_.data());
    }
    glBindVertexArray(b.gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Instance attributes: model columns 4..7, colour 8, normal matrix columns 9..11.
    const size_t base = static_cast<size_t>(b.first) * stride;
    const int sizes[8] = {4, 4, 4, 4, 4, 3, 3, 3};
    const int offsets[8] = {0, 4, 8, 12, 16, 20, 23, 26};
    for (int a = 0; a < 8; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsets[a] * sizeof(float)));
        glVertexAttribDivisor(4 + a, 1);
    }
    // The gloss, read by the glossy programs only.
    glEnableVertexAttribArray(14);
    glVertexAttribPointer(14, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + 29 * sizeof(float)));
    glVertexAttribDivisor(14, 1);
    const LodLevel& level = b.gpu->lods[b.lod];
    glDrawElementsInstanced(
        GL_TRIANGLES, level.indexCount, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<size_t>(level.firstIndex) * sizeof(unsigned)), b.count);
}

const WorldPass::ProgramState* WorldPass::UseWorldProgram(const WorldFrame& f, uint32_t lights,
                                                          int variant) {
    const int count = std::popcount(lights);
    GlProgram* program = WorldProgram(shadows_, count, variant);
    if (!program) return nullptr;
    program->Use();
    // A variant the driver could not build draws with the plain program, and shares its state:
    // two records of which lamps one program was last told of would go stale.
    if (brokenVariants_ & (1u << variant)) variant = 0;
    ProgramState& state = programState_[variant][shadows_ ? 1 : 0][count];
    state.Locate(*program);
    if (state.generation != generation_) {
        state.generation = generation_;
        state.lights = ~0u;
        SetFrameUniforms(*program, f);
    }
    if (state.lights != lights) {
        state.lights = lights;
        int slot = 0;
        for (uint32_t rest = lights; rest; rest &= rest - 1, ++slot) {
            SetLight(*program, slot, f.lights[static_cast<size_t>(std::countr_zero(rest))]);
        }
    }
    return &state;
}

int WorldPass::DrawBatches(const std::vector<Batch>& batches, const WorldFrame& f, bool lamps,
                           bool startEarly) {
    int drawn = 0;
    for (const Batch& b : batches) {
        const ProgramState* program = UseWorldProgram(f, lamps ? b.lights : 0, Variant(b.flags));
        if (!program) return drawn;
        glUniform1i(program->vertexColorsLoc, (b.flags & 1) ? 1 : 0);
        glUniform1i(program->unlitLoc, (b.flags & 2) ? 1 : 0);
        glFrontFace((b.flags & 4) ? GL_CCW : GL_CW);
        DrawInstances(b, program->jointsLoc, true, program->layersLoc);
        // llvmpipe rasterises nothing until a flush: let its threads fill the first, widest
        // surfaces while this thread transforms the rest. More flushes cost more than they save.
        if (startEarly && drawn == 0) glFlush();
        drawn += b.count;
        triangles_ += static_cast<long long>(b.gpu->lods[b.lod].indexCount / 3) * b.count;
    }
    return drawn;
}

void WorldPass::DrawLampPasses(const WorldFrame& f) {
    const int lamps = std::min<int>(static_cast<int>(f.lights.size()), shaders::kMaxLights);
    if (lamps == 0) return;
    // Light adds up over the sun pass's colours, on exactly its surfaces.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < lamps; ++i) {
        const PointLightData& light = f.lights[static_cast<size_t>(i)];
        int rect[4];
        if (!LampScreenRect(light, viewProj_, f.width, f.height, rect)) continue;
        glScissor(f.x + rect[0], f.y + rect[1], rect[2], rect[3]);
        // One run over the batches per program variant, each program told of the lamp once.
        for (int variant = 0; variant < kVariants; ++variant) {
            GlProgram* program = nullptr;
            ProgramState& state = lampState_[variant];
            for (const Batch& b : opaqueBatches_) {
                if (!((b.lights >> i) & 1u) || (b.flags & 2) || Variant(b.flags) != variant) {
                    continue;
                }
                if (!program) {
                    program = LampProgram(variant);
                    if (!program) break;
                    program->Use();
                    state.Locate(*program);
                    if (state.generation != generation_) {
                        state.generation = generation_;
                        SetFrameUniforms(*program, f);
                    }
                    SetLight(*program, 0, light);
                }
                glUniform1i(state.vertexColorsLoc, (b.flags & 1) ? 1 : 0);
                glFrontFace((b.flags & 4) ? GL_CCW : GL_CW);
                DrawInstances(b, state.jointsLoc, true, state.layersLoc);
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

Matrix4x4 WorldPass::SunViewProj(const WorldFrame& f) {
    // An orthographic box from the sun around the ground just ahead of the camera; its
    // centre snaps to whole texels so shadow edges do not crawl as the camera moves.
    const Transform& cam = f.camera->transform();
    float r = f.shadowDistance * 0.5f;
    Vector3 center = cam.position() + cam.forward() * (r * 0.8f);
    Vector3 up = std::fabs(f.toSun.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4x4 view = glm::lookAt(center + f.toSun * (3 * r), center, up);
    float texel = 2 * r / static_cast<float>(std::max(f.shadowMapSize, 1));
    Vector4 origin = view * Vector4(0, 0, 0, 1);
    Vector3 snap(std::fmod(origin.x, texel), std::fmod(origin.y, texel), 0);
    view = glm::translate(Matrix4x4(1), -snap) * view;
    return glm::ortho(-r, r, -r, r, 0.1f, 6 * r) * view;
}

bool WorldPass::ShadowMapStale(const WorldFrame& f, const Matrix4x4& lightViewProj) {
    std::vector<uint32_t>& key = shadowKeyScratch_;
    key.clear();
    auto add = [&](const float* v, size_t n) {
        for (size_t i = 0; i < n; ++i) key.push_back(std::bit_cast<uint32_t>(v[i]));
    };
    add(glm::value_ptr(lightViewProj), 16);
    key.push_back(static_cast<uint32_t>(f.shadowMapSize));
    for (const Batch& b : casterBatches_) {
        const auto mesh = reinterpret_cast<uintptr_t>(b.gpu);
        key.insert(
            key.end(),
            {static_cast<uint32_t>(mesh), static_cast<uint32_t>(mesh >> 32),
             static_cast<uint32_t>(b.gpu->version), static_cast<uint32_t>(b.gpu->version >> 32),
             static_cast<uint32_t>(b.gpu->lods[b.lod].indexCount), static_cast<uint32_t>(b.count)});
        for (int i = 0; i < b.count; ++i) {
            add(&instances_[static_cast<size_t>(b.first + i) * kInstanceFloats], 16);
        }
        // A posed skin casts a new shadow.
        if (b.skin)
            add(glm::value_ptr(b.skin->matrices[0]), 16 * static_cast<size_t>(b.skin->count));
    }
    if (shadowSize_ == f.shadowMapSize && key == shadowKey_) return false;
    std::swap(key, shadowKey_);
    return true;
}

void WorldPass::ShadowPass(const WorldFrame& f, const Matrix4x4& lightViewProj) {
    if (shadowSize_ != f.shadowMapSize) {
        if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
        if (!shadowTexture_) glGenTextures(1, &shadowTexture_);
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, f.shadowMapSize, f.shadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Depth 1 around the map: what it does not cover is in the sun.
        const float border[4] = {1, 1, 1, 1};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_,
                               0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        shadowSize_ = f.shadowMapSize;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, f.shadowMapSize, f.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (int skinned = 0; skinned < 2; ++skinned) {
        GlProgram& program = depth_[skinned];
        program.Use();
        glUniformMatrix4fv(program.Uniform("uLightViewProj"), 1, GL_FALSE,
                           glm::value_ptr(lightViewProj));
        const int jointsLoc = skinned ? program.Uniform("uJoints") : -1;
        for (const Batch& b : casterBatches_) {
            if (((b.flags & 16) != 0) == (skinned != 0)) DrawInstances(b, jointsLoc, false);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

int WorldPass::Draw(const WorldFrame& f) {
    if (!f.camera || !Init()) return 0;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    float aspect = f.height > 0 ? static_cast<float>(f.width) / static_cast<float>(f.height) : 1;
    Matrix4x4 viewProj = f.camera->Projection(aspect) * f.camera->WorldToCamera();

    bool shadows = f.shadows && f.hasSun;
    const Matrix4x4 lightViewProj = shadows ? SunViewProj(f) : Matrix4x4(1.0f);
    Prepare(f, viewProj, shadows, lightViewProj);
    Matrix4x4 shadowMatrix(1.0f);
    if (shadows) {
        // From clip space to the map's [0, 1] texels and depths, less a small bias (depth).
        const Matrix4x4 toMap = glm::translate(Matrix4x4(1), Vector3(0.5f, 0.5f, 0.5f - 0.002f)) *
                                glm::scale(Matrix4x4(1), Vector3(0.5f));
        // A still sun box over still casters keeps last frame's map.
        if (ShadowMapStale(f, lightViewProj)) ShadowPass(f, lightViewProj);
        shadowMatrix = toMap * lightViewProj;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
    glViewport(f.x, f.y, f.width, f.height);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in the left-handed world; the Z flip keeps the picture, so
    // they stay clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    shadows_ = shadows;
    viewProj_ = viewProj;
    shadowMatrix_ = shadowMatrix;
    ++generation_;
    triangles_ = 0;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture_ : 0);
    glActiveTexture(GL_TEXTURE0);
    // Opaque surfaces: the sun first, then each lamp added where it reaches. See-through ones
    // cannot take light afterwards, so they light themselves in one go.
    int drawn = DrawBatches(opaqueBatches_, f, false, true);
    DrawLampPasses(f);
    if (!transparentBatches_.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawn += DrawBatches(transparentBatches_, f, true, false);
        glDepthMask(GL_TRUE);
    }
    glFrontFace(GL_CW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    DrawBillboards(f.particles, f, viewProj, false);
    DrawBillboards(f.glows, f, viewProj, true);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return drawn;
}

void WorldPass::DrawBillboards(const std::vector<Billboard>& list, const WorldFrame& f,
                               const Matrix4x4& viewProj, bool glow) {
    if (list.empty()) return;
    billboardScratch_.clear();
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Billboard& b : list) {
        for (const auto& c : corners) {
            const float v[10] = {b.center.x, b.center.y, b.center.z, c[0],      c[1],
                                 b.size,     b.color.r,  b.color.g,  b.color.b, b.color.a};
            billboardScratch_.insert(billboardScratch_.end(), v, v + 10);
        }
    }
    glEnable(GL_BLEND);
    if (glow) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // glows add light
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    billboard_.Use();
    const Transform& cam = f.camera->transform();
    glUniformMatrix4fv(billboard_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    SetVec3(billboard_.Uniform("uRight"), cam.right());
    SetVec3(billboard_.Uniform("uUp"), cam.up());
    glUniform1i(billboard_.Uniform("uGlow"), glow ? 1 : 0);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    size_t bytes = billboardScratch_.size() * sizeof(float);
    if (bytes > billboardCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, billboardScratch_.data(), GL_STREAM_DRAW);
        billboardCapacity_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, billboardScratch_.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(list.size() * 6));
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

}  // namespace sawari
