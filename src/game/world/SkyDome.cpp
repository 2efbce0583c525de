/*
 * Builds an inward-facing dome and a sun disc once at Start, then keeps both centred on the active
 * camera. The dome's points get their final colours there, from the fog colour, the first
 * directional light found, layered noise and the fields, so later changes to these do not alter
 * the sky. The two parts are children of this object, and Follow moves them by moving it. The
 * helpers count on the dome being centred on its own origin, where a point's direction and its
 * position differ only by `radius`.
 */
#include "game/world/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/world/ColorMath.h"
#include "game/world/Layers.h"
#include "platform/core/ComponentRegistry.h"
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
constexpr int kSegments = 64;
constexpr int kRings = 16;
constexpr float kLowest = -0.25f;  // the dome reaches a little under the horizon

// Eases from 0 at a to 1 at b, flat at both ends; a quarter of the way gives about 0.16. a and b
// must differ.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Unsigned arithmetic wraps by definition, so a given cell and seed give the same value on every
// run, from 0 to 1 inclusive.
float Hash(int x, int z, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise in 0..1.
float ValueNoise(float x, float z, int seed) {
    // floor rather than a plain cast, which would round toward zero: -0.3 belongs to cell -1 with
    // fraction 0.7.
    const int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(x0), fz = z - static_cast<float>(z0);
    fx = fx * fx * (3 - 2 * fx);
    fz = fz * fz * (3 - 2 * fz);
    const float a = Hash(x0, z0, seed), b = Hash(x0 + 1, z0, seed);
    const float c = Hash(x0, z0 + 1, seed), d = Hash(x0 + 1, z0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

float Cloudiness(float x, float z, int seed) {
    // The weights add up to 1, so the sum stays in 0..1; the finer layers use other seeds so they
    // do not repeat the first.
    return ValueNoise(x, z, seed) * 0.55f + ValueNoise(x * 2.3f, z * 2.3f, seed + 1) * 0.3f +
           ValueNoise(x * 5.1f, z * 5.1f, seed + 2) * 0.15f;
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
        // The dome surrounds the origin, so -centre points inward; a triangle facing away has two
        // corners swapped.
        if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), -centre) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    };
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * stride + s;
            add(a, a + 1, a + stride);
            // At the top ring all points meet, so the second triangle would have no area.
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
    r.material.backdrop = true;
    return part;
}
}  // namespace

void SkyDome::Start() {
    Vector3 toSun(0.3f, 0.7f, 0.3f);
    for (Light* light : scene().FindObjectsOfType<Light>()) {
        if (light->type == LightType::Directional) {
            // Light travels along forward, so the sun lies the opposite way.
            toSun = -light->transform().forward();
            break;
        }
    }
    toSun = glm::normalize(toSun);
    const Color horizon = scene().System<RenderSystem>().fogColor;
    std::vector<Vector3> v;
    std::vector<Color> sky;
    const Color white{1, 1, 1, 1};
    const Color underside{0.78f, 0.8f, 0.84f, 1};
    for (int r = 0; r <= kRings; ++r) {
        for (int s = 0; s <= kSegments; ++s) {
            const Vector3 d = Direction(r, s);
            v.push_back(d * radius);
            // Haze near the horizon, deepening overhead; the sun's glow around it.
            const float up = Smooth(-0.02f, 0.55f, d.y);
            const float sun = std::pow(std::max(glm::dot(d, toSun), 0.0f), 12.0f);
            Color c = Mix(horizon, zenithColor, up);
            // Clouds on a flat layer overhead, crowding together and fading into the haze.
            const float k =
                cloudHeight / ((std::max(d.y, 0.0f) + 0.05f) * std::max(cloudScale, 1.0f));
            // Dividing by height projects the direction onto the layer: with the defaults k is
            // about 0.54 overhead and 11.4 at the horizon, where the 0.05 avoids dividing by zero.
            const float n = Cloudiness(d.x * k, d.z * k, seed);
            // More cover lowers both thresholds: 0 gives 1 to 1.2, beyond the noise; 0.45 gives
            // 0.55 to 0.84; 1 gives 0 to 0.4.
            const float dense = Smooth(1 - cloudCover, 1.2f - cloudCover * 0.8f, n);
            const float cloud = dense * Smooth(0.03f, 0.25f, d.y);
            c = Mix(c, Mix(white, underside, Smooth(0.6f, 1.0f, dense)), cloud * 0.95f);
            c = Mix(c, glowColor, 0.55f * sun);
            c.a = 1;
            sky.push_back(c);
        }
    }
    auto dome = std::make_shared<Mesh>();
    dome->SetVertices(v);
    dome->SetColors(std::move(sky));
    dome->SetTriangles(InwardTriangles(v));
    dome->RecalculateNormals();
    dome->RecalculateBounds();
    Part(scene(), "Sky dome", transform(), dome);
    // The sun: a flat disc facing the camera from the light's direction.
    const float across = radius * 0.9f * std::tan(sunSize * Mathf::Deg2Rad * 0.5f);
    GameObject& sunDisc = Part(scene(), "Sun disc", transform(), Meshes::Cylinder(across, 0.01f));
    // Nearer than the dome's radius, so the dome does not cover it.
    sunDisc.transform().SetLocalPosition(toSun * (radius * 0.9f));
    sunDisc.transform().SetLocalRotation(Quat::FromToRotation(Vec3::up, -toSun));
    MeshRenderer& sunRenderer = *sunDisc.GetComponent<MeshRenderer>();
    // Part turned vertex colours on for the dome; the disc takes its one colour from the material.
    sunRenderer.material.vertexColors = false;
    sunRenderer.material.color = sunColor;
    Follow();
}

void SkyDome::LateUpdate() {
    Follow();
}

void SkyDome::Follow() {
    // With no active camera the sky stays where it last was.
    if (Camera* camera = Camera::Active(scene())) {
        transform().SetPosition(camera->transform().position());
    }
}

void SkyDome::RegisterFields(ComponentRegistry& r) {
    r.Register<SkyDome>("SkyDome")
        .Field("zenithColor", &SkyDome::zenithColor)
        .Field("sunColor", &SkyDome::sunColor)
        .Field("glowColor", &SkyDome::glowColor)
        .Field("radius", &SkyDome::radius, "m")
        .Field("sunSize", &SkyDome::sunSize, "degrees")
        .Field("cloudCover", &SkyDome::cloudCover)
        .Field("cloudScale", &SkyDome::cloudScale, "m")
        .Field("cloudHeight", &SkyDome::cloudHeight, "m")
        .Field("seed", &SkyDome::seed);
}

}  // namespace sawari
