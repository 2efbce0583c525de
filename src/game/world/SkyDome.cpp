#include "game/world/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Layers.h"
#include "game/world/ColorMath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace sawari {

namespace {
constexpr int kSegments = 48;
constexpr int kRings = 16;
constexpr float kLowest = -0.25f;  // the dome reaches a little under the horizon

float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Unit directions of the dome's points: rings from just under the horizon to the top.
Vector3 Direction(int ring, int segment) {
    const float e = kLowest + (Mathf::PI * 0.5f - kLowest) * float(ring) / float(kRings);
    const float a = 2 * Mathf::PI * float(segment) / float(kSegments);
    return {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
}

// The dome's triangles, front faces toward its centre.
std::vector<int> InwardTriangles(const std::vector<Vector3>& v) {
    std::vector<int> tri;
    const int stride = kSegments + 1;
    auto add = [&](int a, int b, int c) {
        const Vector3 centre = (v[a] + v[b] + v[c]) / 3.0f;
        if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), -centre) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    };
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * stride + s;
            add(a, a + 1, a + stride);
            if (r + 1 < kRings) add(a + 1, a + stride + 1, a + stride);
        }
    }
    return tri;
}

GameObject& Part(Scene& scene, const char* name, Transform& parent,
                 const std::shared_ptr<Mesh>& mesh) {
    GameObject& part = scene.CreateObject(name, &parent);
    part.SetLayer(GameLayer::Backdrop);
    part.AddComponent<MeshFilter>(mesh);
    MeshRenderer& r = part.AddComponent<MeshRenderer>();
    r.castShadows = false;
    r.material.unlit = true;
    r.material.vertexColors = true;
    return part;
}
}  // namespace

void SkyDome::Start() {
    Vector3 toSun(0.3f, 0.7f, 0.3f);
    for (Light* light : scene().FindObjectsOfType<Light>()) {
        if (light->type == LightType::Directional) {
            toSun = -light->transform().forward();
            break;
        }
    }
    toSun = glm::normalize(toSun);
    const Color horizon = scene().System<RenderSystem>().fogColor;
    std::vector<Vector3> v;
    std::vector<Color> sky, cover;
    std::vector<Vector2> uv;
    for (int r = 0; r <= kRings; ++r) {
        for (int s = 0; s <= kSegments; ++s) {
            const Vector3 d = Direction(r, s);
            v.push_back(d * radius);
            // Haze near the horizon, deepening overhead; the sun's glow around it.
            const float up = Smooth(-0.02f, 0.55f, d.y);
            const float sun = std::pow(std::max(glm::dot(d, toSun), 0.0f), 12.0f);
            Color c = Mix(Mix(horizon, zenithColor, up), glowColor, 0.55f * sun);
            c.a = 1;
            sky.push_back(c);
            // Clouds on a flat layer overhead, thinning into the haze.
            const float lift = std::max(d.y, 0.02f) + 0.06f;
            const float k = cloudHeight / (lift * std::max(cloudScale, 1.0f));
            uv.push_back({d.x * k, d.z * k});
            cover.push_back({1, 1, 1, Smooth(0.03f, 0.3f, d.y)});
        }
    }
    const std::vector<int> tri = InwardTriangles(v);
    auto dome = std::make_shared<Mesh>();
    dome->SetVertices(v);
    dome->SetColors(sky);
    dome->SetTriangles(tri);
    dome->RecalculateNormals();
    dome->RecalculateBounds();
    Part(scene(), "Sky dome", transform(), dome);
    if (clouds) {
        std::vector<Vector3> inner(v.size());
        for (size_t i = 0; i < v.size(); ++i) inner[i] = v[i] * 0.96f;
        auto layer = std::make_shared<Mesh>();
        layer->SetVertices(std::move(inner));
        layer->SetColors(std::move(cover));
        layer->SetUV(std::move(uv));
        layer->SetTriangles(tri);
        layer->RecalculateNormals();
        layer->RecalculateBounds();
        MeshRenderer& r = *Part(scene(), "Clouds", transform(), layer).GetComponent<MeshRenderer>();
        r.material.transparent = true;
        r.material.texture = clouds;
    }
    // The sun: a flat disc facing the camera from the light's direction.
    const float across = radius * 0.9f * std::tan(sunSize * Mathf::Deg2Rad * 0.5f);
    GameObject& sunDisc = Part(scene(), "Sun disc", transform(), Meshes::Cylinder(across, 0.01f));
    sunDisc.transform().SetLocalPosition(toSun * (radius * 0.9f));
    sunDisc.transform().SetLocalRotation(Quat::FromToRotation(Vec3::up, -toSun));
    MeshRenderer& sunRenderer = *sunDisc.GetComponent<MeshRenderer>();
    sunRenderer.material.vertexColors = false;
    sunRenderer.material.color = sunColor;
    Follow();
}

void SkyDome::LateUpdate() {
    Follow();
}

void SkyDome::Follow() {
    if (Camera* camera = Camera::Active(scene())) {
        transform().SetPosition(camera->transform().position());
    }
}

}  // namespace sawari
