/*
 * Fills one reusable mesh with grass blades for the grid sites near the active camera. Start makes
 * the mesh and its object, sizes the buffers and collects the bare boxes, so it has to run before
 * Grow can do anything. LateUpdate hands the camera's position to Grow, which returns early on
 * small moves and otherwise clears the buffers, tests site by site and lets AddTuft append the
 * blades. A site's variation comes from one hash of its grid indices and the seed, so a rebuild
 * gives the same tufts again.
 */
#include "game/world/GrassTufts.h"

#include <algorithm>
#include <cmath>

#include "game/world/ColorMath.h"
#include "game/world/WorldShape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
constexpr float kSurf = 0.8f;  // m: no grass below this height, in the surf

// The unsigned casts let negative grid indices wrap, so overflow is well defined on both sides of
// the origin. The shifts fold high bits into low ones, because callers cut several separate draws
// out of one result.
uint32_t Hash(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u ^
                 seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// [0, 1) from some bits of a hash.
float Unit(uint32_t h, int shift) {
    // Eight bits give 256 steps: the largest result is 255 / 256, so a share of 1 keeps every site
    // and a share of 0 none.
    return static_cast<float>((h >> shift) & 0xffu) / 256.0f;
}
}  // namespace

// No fields to register: the component only marks an object, whose renderers GrassTufts::Start
// then reads.
void BareGround::RegisterFields(ComponentRegistry& r) {
    r.Register<BareGround>("BareGround");
}

void GrassTufts::Start() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->MarkDynamic();  // rebuilt as the camera moves
    // At the world's origin, as the tufts' points are world points.
    GameObject& g = scene().CreateObject("Grass");
    g.SetLayer(gameObject().layer());
    // The filter holds the same mesh as mesh_, so what Grow writes later is what gets drawn.
    g.AddComponent<MeshFilter>(mesh_);
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material.vertexColors = true;
    r.castShadows = false;
    // Looked up once: the searches allocate, and the grass regrows while the camera moves.
    shape_ = WorldShape::Find(scene());
    // Spacing 0.9 and radius 14 give 28 / 0.9 + 2 = 33.1 sites a side, 1096 in all, and with 3
    // blades of 3 corners 9864 corners. Indices need twice that, as a blade's two faces take 6.
    const float across = 2 * std::max(radius, 0.0f) / std::max(spacing, 0.1f) + 2;
    const size_t sites = static_cast<size_t>(across * across);
    const size_t corners = sites * static_cast<size_t>(std::clamp(blades, 1, 8)) * 3;
    vertices_.reserve(corners);
    normals_.reserve(corners);
    colors_.reserve(corners);
    triangles_.reserve(corners * 2);
    // The mesh's channels sized once for the most tufts its disc can hold, then emptied.
    vertices_.assign(corners, Vector3(0));
    normals_.assign(corners, Vector3(0, 1, 0));
    colors_.assign(corners, Color::White());
    triangles_.assign(corners * 2, 0);
    mesh_->SetVertices(vertices_);
    mesh_->SetNormals(normals_);
    mesh_->SetColors(colors_);
    mesh_->SetTriangles(triangles_);
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    mesh_->SetTriangles(triangles_);
    for (BareGround* bare : scene().FindObjectsOfType<BareGround>(true)) {
        // The boxes are taken once, here; a renderer that moves afterwards does not move its bare
        // patch.
        for (MeshRenderer* renderer : bare->gameObject().GetComponents<MeshRenderer>()) {
            bare_.push_back(renderer->bounds());
        }
    }
}

void GrassTufts::LateUpdate() {
    if (!scene().rendering || !mesh_) return;
    if (Camera* camera = Camera::Active(scene())) Grow(camera->transform().position());
}

// Height is ignored, so ground below a raised floor counts as bare too.
bool GrassTufts::Bare(float x, float z) const {
    for (const Bounds& b : bare_) {
        const Vector3 lo = b.min(), hi = b.max();
        if (x >= lo.x && x <= hi.x && z >= lo.z && z <= hi.z) return true;
    }
    return false;
}

void GrassTufts::Grow(const Vector3& eye) {
    if (!mesh_) return;
    // Less than half a site's spacing of camera motion moves the fade's edge by less than a tuft.
    const float step = std::max(spacing, 0.1f) * 0.4f;
    // Both axes must be under the step (0.36 m at spacing 0.9) to skip the rebuild. The far-off
    // starting value of grownAt_ lets the first call through. A changed field shows only at the
    // next rebuild.
    if (std::abs(eye.x - grownAt_.x) < step && std::abs(eye.z - grownAt_.y) < step) return;
    grownAt_ = {eye.x, eye.z};
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    WorldShape* shape = shape_.get();
    const float s = std::max(spacing, 0.1f);
    const float r = std::max(radius, 0.0f);
    const Vector2 lo = glm::max(start, Vector2(eye.x - r, eye.z - r));
    const Vector2 hi = glm::min(start + size, Vector2(eye.x + r, eye.z + r));
    // Site indices count from the world's origin, not from the camera, which keeps tufts in place.
    // Rounding down takes in the cell that straddles the lower edge: from 10 m at spacing 0.9 it
    // starts at index 11, whose cell spans 9.9 to 10.8 m.
    for (int iz = static_cast<int>(std::floor(lo.y / s)); iz * s <= hi.y; ++iz) {
        for (int ix = static_cast<int>(std::floor(lo.x / s)); ix * s <= hi.x; ++ix) {
            const uint32_t h = Hash(ix, iz, static_cast<uint32_t>(seed));
            if (Unit(h, 24) >= share) continue;
            const float x = (static_cast<float>(ix) + Unit(h, 0)) * s;
            const float z = (static_cast<float>(iz) + Unit(h, 8)) * s;
            if (x < start.x || z < start.y || x > start.x + size.x || z > start.y + size.y) {
                continue;
            }
            const float d = std::hypot(x - eye.x, z - eye.z);
            // With radius 0 this skips every site, before the division by r * 0.4 below.
            if (d >= r) continue;
            // Full grown out to 60 % of the radius, then shrinking to nothing at its edge.
            const float t = std::clamp((r - d) / (r * 0.4f), 0.0f, 1.0f);
            // At radius 14 a tuft 8.4 m away has t = 1 and full size, one at 11.2 m has t = 0.5
            // and half size, and one at 13.3 m comes to 0.043 and is dropped.
            const float scale = t * t * (3 - 2 * t);
            if (scale < 0.05f || Bare(x, z)) continue;
            float y = 0;
            // Without a WorldShape the tufts stand at height 0 and the road and surf tests do not
            // apply.
            if (shape) {
                if (shape->RoadDistance(x, z) < roadClearance) continue;
                y = shape->Height(x, z);
                if (y < kSurf) continue;
            }
            AddTuft({x, y, z}, scale, h);
        }
    }
    mesh_->SetVertices(vertices_);
    mesh_->SetNormals(normals_);
    mesh_->SetColors(colors_);
    mesh_->SetTriangles(triangles_);
}

// Height varies from 0.7 to just under 1.3 times the scaled height. The draws reuse the site's
// hash at other shifts, so the tuft looks the same after each rebuild.
void GrassTufts::AddTuft(const Vector3& root, float scale, uint32_t hash) {
    const float tall = height * scale * (0.7f + 0.6f * Unit(hash, 16));
    const float yaw0 = Unit(hash, 4) * 6.2832f;
    const int n = std::clamp(blades, 1, 8);
    for (int i = 0; i < n; ++i) {
        // Blades are spread evenly round the circle: 3 of them stand 120 degrees apart, from a
        // turn set by the hash.
        const float yaw = yaw0 + 6.2832f * static_cast<float>(i) / static_cast<float>(n);
        const Vector3 across(std::cos(yaw), 0, std::sin(yaw));
        const Vector3 lean(-across.z, 0, across.x);
        const float w = 0.05f * scale + 0.02f;
        // Each blade leans out from the tuft's middle, some more than others.
        const float bend = (Unit(hash, 12 + i) - 0.5f) * 0.4f;
        const float out = 0.15f + 0.35f * Unit(hash, 18 + i);
        const Vector3 tip =
            root + Vector3(0, tall, 0) + lean * (tall * out) + across * (tall * bend);
        // Taken before the pushes, so the indices below point at this blade's own three corners.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back(root - across * w);
        vertices_.push_back(root + across * w);
        vertices_.push_back(tip);
        // Lit as the ground under them, so a tuft's sides do not flash as it turns.
        for (int k = 0; k < 3; ++k) normals_.push_back({0, 1, 0});
        const float shade = 0.85f + 0.3f * Unit(hash, 20 + i);
        colors_.push_back(Shade(color, shade));
        colors_.push_back(Shade(color, shade));
        colors_.push_back(Shade(tipColor, shade));
        // Both faces: a blade is seen from either side.
        triangles_.insert(triangles_.end(),
                          {first, first + 1, first + 2, first, first + 2, first + 1});
    }
}

void GrassTufts::RegisterFields(ComponentRegistry& r) {
    r.Register<GrassTufts>("GrassTufts")
        .Field("seed", &GrassTufts::seed)
        .Field("start", &GrassTufts::start, "m")
        .Field("size", &GrassTufts::size, "m")
        .Range(0, 4096)
        .Field("spacing", &GrassTufts::spacing, "m")
        .Range(0.2, 100)
        .Field("share", &GrassTufts::share)
        .Range(0, 1)
        .Field("radius", &GrassTufts::radius, "m")
        .Range(0, 60)
        .Field("height", &GrassTufts::height, "m")
        .Range(0, 5)
        .Field("blades", &GrassTufts::blades)
        .Range(1, 8)
        .Field("color", &GrassTufts::color)
        .Field("tipColor", &GrassTufts::tipColor)
        .Field("roadClearance", &GrassTufts::roadClearance, "m")
        .Range(-10, 100);
}

}  // namespace sawari
