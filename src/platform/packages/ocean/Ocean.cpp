#include "platform/packages/ocean/Ocean.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

Ocean::Ocean() : mesh_(std::make_shared<Mesh>()) {
    mesh_->MarkDynamic();  // rebuilt every frame
}

void Ocean::Awake() {
    Ocean* first = scene().FindObjectOfType<Ocean>(true);
    if (first && first != this) {
        Debug::LogWarning("A scene has one ocean; '", name(), "' is ignored, '", first->name(),
                          "' is used.");
    }
    gameObject().AddComponent<MeshFilter>(mesh_);
    MeshRenderer& renderer = gameObject().AddComponent<MeshRenderer>();
    renderer.material.vertexColors = true;
    renderer.castShadows = false;
}

void Ocean::OnEnable() {
    if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(true);
}

void Ocean::OnDisable() {
    if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

Ocean* Ocean::Instance() {
    Scene* scene = Scene::Current();
    return scene ? Instance(*scene) : nullptr;
}

Ocean* Ocean::Instance(Scene& scene) {
    return scene.FindObjectOfType<Ocean>(true);
}

double Ocean::surfaceTime() const {
    const Clock& c = scene().clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}

float Ocean::GetWaterHeight(float x, float z) const {
    return surface_.Height(x, z, surfaceTime());
}

void Ocean::LateUpdate() {
    if (!scene().rendering) return;
    Camera* camera = Camera::Active(scene());
    if (!camera) return;
    FindSun();
    BuildGrid(camera->transform().position(), surfaceTime(), camera->backgroundColor);
}

void Ocean::FindSun() {
    // Once: the sun does not move, and the search allocates.
    if (sunSought_) return;
    sunSought_ = true;
    for (Light* light : scene().FindObjectsOfType<Light>()) {
        if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
        toSun = -light->transform().forward();
        sunColor = light->color;
        return;
    }
}

void Ocean::PrepareGrid() {
    int half = std::max(halfCells, 1);
    std::vector<float> side(static_cast<size_t>(half) + 1, 0.0f);
    float step = cellSize;
    for (int i = 1; i <= half; ++i) {
        if (i > fineCells) step *= growth;
        side[static_cast<size_t>(i)] = side[static_cast<size_t>(i) - 1] + step;
    }
    offsets_.clear();
    for (int i = half; i > 0; --i) offsets_.push_back(-side[static_cast<size_t>(i)]);
    for (int i = 0; i <= half; ++i) offsets_.push_back(side[static_cast<size_t>(i)]);

    const int n = static_cast<int>(offsets_.size());
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>((n - 1) * (n - 1) * 6));
    // Row j runs along x at offsets_[j] in z. Clockwise from above: a, a+z, a+x+z; a, a+x+z, a+x.
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i + 1 < n; ++i) {
            int a = j * n + i;
            int up = a + n;
            triangles.insert(triangles.end(), {a, up, up + 1, a, up + 1, a + 1});
        }
    }
    const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
    vertices_.assign(count, Vec3::zero);
    normals_.assign(count, Vec3::up);
    colors_.assign(count, deepColor);
    mesh_->Clear();
    mesh_->SetVertices(vertices_);
    mesh_->SetNormals(normals_);
    mesh_->SetColors(colors_);
    mesh_->SetTriangles(std::move(triangles));
}

Color Ocean::WaterColor(const Vector3& world, const Vector3& normal, float crest, float floor,
                        const Vector3& eye, const Color& sky) const {
    Color body = deepColor;
    if (seabed && shallowDepth > 0) {
        float depth = world.y - floor;
        body = Lerp(shallowColor, deepColor, Mathf::Clamp01(depth / shallowDepth));
    }
    // Light comes through the thin water of a crest.
    body = Lerp(body, shallowColor, crest * 0.35f);
    // Schlick's Fresnel: the water mirrors more of the sky the flatter it is seen.
    Vector3 toEye = Vec3::Normalize(eye - world);
    float facing = std::max(Vec3::Dot(normal, toEye), 0.0f);
    float fresnel = 0.02f + 0.98f * std::pow(1 - facing, 5.0f);
    // The mirrored ray: low ones see the horizon's haze, steep ones the deeper sky overhead.
    const Vector3 mirrored = Vec3::Reflect(-toEye, normal);
    const Color seen = Lerp(sky, zenithColor, Mathf::SmoothStep(0, 1, mirrored.y / 0.6f));
    Color c = Lerp(body, seen, fresnel * reflectivity);
    if (glint > 0 && Vec3::Dot(toSun, toSun) > 0) {
        const float aligned = std::max(Vec3::Dot(mirrored, Vec3::Normalize(toSun)), 0.0f);
        const float g = glint * std::pow(aligned, glintPower);
        c.r += sunColor.r * g;
        c.g += sunColor.g * g;
        c.b += sunColor.b * g;
    }
    float foam = foamStart < 1 ? Mathf::SmoothStep(0, 1, (crest - foamStart) / (1 - foamStart)) : 0;
    c = Lerp(c, foamColor, foam);
    c.a = 1;
    return c;
}

void Ocean::BuildGrid(const Vector3& eye, double time, const Color& sky) {
    if (offsets_.empty()) PrepareGrid();
    // Snapped to the finest cell so the near vertices stay put on the water as the eye moves.
    float cx = std::round(eye.x / cellSize) * cellSize;
    float cz = std::round(eye.z / cellSize) * cellSize;
    transform().SetPosition({cx, 0, cz});
    const size_t n = offsets_.size();
    dry_.assign(n * n, 0);
    const float crest = surface_.seaLevel + surface_.amplitudeSum() + dryMargin;
    bool anyDry = false;
    for (size_t j = 0; j < n; ++j) {
        float wz = cz + offsets_[j];
        for (size_t i = 0; i < n; ++i) {
            float wx = cx + offsets_[i];
            size_t v = j * n + i;
            const float floor = seabed ? seabed(wx, wz) : -1e9f;
            if (floor > crest) {
                // Under the land whatever the waves do: still water, and no colour to work out.
                dry_[v] = 1;
                anyDry = true;
                vertices_[v] = {offsets_[i], surface_.seaLevel, offsets_[j]};
                normals_[v] = Vec3::up;
                colors_[v] = deepColor;
                continue;
            }
            OceanSample s = surface_.Sample(wx, wz, time);
            vertices_[v] = {offsets_[i], s.height, offsets_[j]};
            Vector3 normal = Vec3::Normalize({-s.slopeX, 1, -s.slopeZ});
            normals_[v] = normal;
            colors_[v] = WaterColor({wx, s.height, wz}, normal, s.crest, floor, eye, sky);
        }
    }
    // Only cells with some water under them; the rest would be drawn under the land, and on
    // llvmpipe hidden triangles still cost their vertices and their pixels' depth tests.
    triangles_.clear();
    for (size_t j = 0; j + 1 < n; ++j) {
        for (size_t i = 0; i + 1 < n; ++i) {
            const int a = static_cast<int>(j * n + i), up = a + static_cast<int>(n);
            if (anyDry && dry_[a] && dry_[a + 1] && dry_[up] && dry_[up + 1]) continue;
            triangles_.insert(triangles_.end(), {a, up, up + 1, a, up + 1, a + 1});
        }
    }
    mesh_->SetVertices(vertices_);
    mesh_->SetNormals(normals_);
    mesh_->SetColors(colors_);
    mesh_->SetTriangles(triangles_);
}

void Ocean::RegisterFields(ComponentRegistry& r) {
    r.Register<Ocean>("Ocean")
        .Field("halfCells", &Ocean::halfCells)
        .Range(1, 512)  // the surface mesh has (2 halfCells + 1)^2 points
        .Field("cellSize", &Ocean::cellSize, "m")
        .Range(0.01, 1000)
        .Field("shallowDepth", &Ocean::shallowDepth, "m")
        .Range(0, 10000);
}

}  // namespace sawari
