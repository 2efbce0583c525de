/*
 * Samples a curve through the child objects' positions and sweeps a four-point cross section along
 * it to make the drawn ribbon and its collider. Polyline does the sampling and depends only on the
 * children and `step`, so other components can ask for the line whether or not Awake has run.
 * Awake builds the geometry once from that line, so the children and fields must be in place
 * before it; later changes to them do not reach the mesh or the collider.
 */
#include "game/world/Road.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it, the tangent at p1 being half
// of p2 - p0. Neighbouring segments share that tangent, so the joined line has no kink.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace

std::vector<Vector3> Road::Polyline() const {
    std::vector<Vector3> pts;
    for (int i = 0; i < transform().childCount(); ++i) {
        pts.push_back(transform().GetChild(i)->position());
    }
    std::vector<Vector3> out;
    if (pts.size() < 2) return out;
    const float spacing = std::max(step, 0.25f);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // An end has no neighbour beyond it, so the end point itself takes the missing one's
        // place.
        const Vector3& p0 = pts[i == 0 ? 0 : i - 1];
        const Vector3& p3 = pts[std::min(i + 2, pts.size() - 1)];
        // Rounded up so a piece of the chord is no longer than `spacing`: 7 m at 2 m gives 4. The
        // minimum of one keeps coincident points from dividing by zero.
        int n =
            std::max(1, static_cast<int>(std::ceil(glm::length(pts[i + 1] - pts[i]) / spacing)));
        // Stops short of t = 1, which is the next segment's first point; the very last point is
        // added after the loop.
        for (int k = 0; k < n; ++k) {
            out.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / n));
        }
    }
    out.push_back(pts.back());
    return out;
}

void Road::Awake() {
    std::vector<Vector3> line = Polyline();
    if (line.size() < 2) return;
    // Cross sections of four points (kerb, asphalt, asphalt, kerb); the centre line's dashes
    // are quads of their own a little above, so their paint does not bleed into the asphalt.
    const float half = width * 0.5f;
    const float offsets[] = {-half, -half + 0.3f, half - 0.3f, half};
    const int across = 4;
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    const bool painted = texture != nullptr;
    float along = 0;
    const Color kerb{0.72f, 0.7f, 0.66f, 1};
    const Color paint{0.92f, 0.9f, 0.8f, 1};
    const Vector3 origin = transform().position();
    std::vector<Vector3> rights(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        Vector3 dir = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
        dir.y = 0;
        // A vertical or repeated stretch has no level direction, and normalising a zero vector
        // would spread NaN through the row.
        if (glm::length(dir) < 1e-4f) dir = Vec3::forward;
        dir = glm::normalize(dir);
        rights[i] = Vector3(dir.z, 0, -dir.x);
        if (i > 0) along += glm::length(line[i] - line[i - 1]);
        for (int k = 0; k < across; ++k) {
            // Only the position is taken out, so the points match the curve when the object has no
            // rotation or scale.
            v.push_back(line[i] + rights[i] * offsets[k] + Vector3(0, lift, 0) - origin);
            if (painted) {
                c.push_back(color);
                uv.push_back({(offsets[k] + half) / width, along / std::max(textureLength, 0.5f)});
            } else {
                c.push_back(k == 0 || k == across - 1 ? kerb : color);
            }
        }
    }
    const int rows = static_cast<int>(line.size());
    for (int r = 0; r + 1 < rows; ++r) {
        for (int k = 0; k + 1 < across; ++k) {
            // a and b lie on row r, d and e on the next: r = 1, k = 2 gives 6, 7, 10, 11.
            int a = r * across + k, b = a + 1, d = a + across, e = d + 1;
            // Clockwise seen from above: right is +x when looking along +z.
            tri.insert(tri.end(), {a, d, b, b, d, e});
        }
    }
    const size_t surface = tri.size();
    if (centreLine && !painted) {
        // Every other cross section starts a dash reaching to the next one.
        for (int r = 0; r + 1 < rows; r += 2) {
            int base = static_cast<int>(v.size());
            for (int q = 0; q < 2; ++q) {
                const Vector3& p = line[r + q];
                for (float side : {-0.08f, 0.08f}) {
                    v.push_back(p + rights[r + q] * side + Vector3(0, lift + 0.01f, 0) - origin);
                    c.push_back(paint);
                }
            }
            tri.insert(tri.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(v);
    mesh->SetColors(c);
    if (painted) mesh->SetUV(uv);
    mesh->SetTriangles(tri);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    gameObject().AddComponent<MeshFilter>(mesh);
    MeshRenderer& renderer = gameObject().AddComponent<MeshRenderer>();
    renderer.material.vertexColors = true;
    renderer.material.texture = texture;
    renderer.castShadows = false;
    // The collider takes the surface only, not the paint.
    MeshCollider& collider = gameObject().AddComponent<MeshCollider>();
    // Surface points and indices were written first, so these leading ranges stand alone: no kept
    // index reaches a dash vertex.
    collider.vertices.assign(v.begin(), v.begin() + static_cast<long>(rows) * across);
    collider.indices.assign(tri.begin(), tri.begin() + static_cast<long>(surface));
    collider.SetSharedMaterial(sharedMaterial);
    collider.MarkMeshChanged();
}

void Road::RegisterFields(ComponentRegistry& r) {
    // Polyline raises a `step` below 0.25 to 0.25, so the lowest part of its range gives the same
    // mesh.
    r.Register<Road>("Road")
        .Field("width", &Road::width, "m")
        .Range(0, 100)
        .Field("blend", &Road::blend, "m")
        .Range(0, 100)
        .Field("step", &Road::step, "m")
        .Range(0.1, 100)  // the road mesh has a row per step
        .Field("lift", &Road::lift, "m")
        .Range(-10, 10)
        .Field("centreLine", &Road::centreLine)
        .Field("color", &Road::color)
        .Asset("sharedMaterial", &Road::sharedMaterial, "physicMaterial")
        .Asset("texture", &Road::texture, "texture")
        .Field("textureLength", &Road::textureLength, "m");
}

}  // namespace sawari
