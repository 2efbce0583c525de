/*
 * Builds one static strip of surf at Start by sampling the WorldShape's height. For each z it
 * walks along +x to the water's edge, lays a row of three points there and joins it to the row
 * before; vertex alpha gives the fade. The world shape must be able to answer heights by the time
 * Start runs, and the strip does not follow later changes to it.
 */
#include "game/world/ShoreFoam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/world/WorldShape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

void ShoreFoam::Start() {
    WorldShape* shape = WorldShape::Find(scene());
    if (!shape) {
        Debug::LogErrorOnce(this, Debug::Concat("ShoreFoam '", name(), "': no WorldShape"));
        return;
    }
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<int> tri;
    const float spacing = std::max(step, 0.5f);
    const Color clear{color.r, color.g, color.b, 0};
    int rows = 0;
    for (float z = fromZ; z <= toZ; z += spacing) {
        // Walk out from inland to the first point under the sea.
        float shore = shape->coastX - 40;
        const float end = shape->coastX + 60;
        while (shore < end && shape->Height(shore, z) > seaLevel) shore += 0.25f;
        // No shore within the 100 m searched: this z adds no row, and the next row found is joined
        // to the last one laid.
        if (shore >= end) continue;
        // Over the crests of the swell that reach the beach.
        const float y = seaLevel + 0.3f;
        // Sand side (fading in), the surf line, then out to sea (fading out).
        const float xs[3] = {shore - 2.5f, shore - 0.6f, shore + width};
        const Color cs[3] = {clear, color, clear};
        for (int k = 0; k < 3; ++k) {
            // Keeps these points 3 cm clear of sand that rises above the foam's height, so the
            // beach does not hide them.
            const float ground = shape->Height(xs[k], z) + 0.03f;
            v.push_back({xs[k], std::max(y, ground), z});
            c.push_back(cs[k]);
        }
        if (rows > 0) {
            // The last six points are the previous row and this one: at the second row b is 0, and
            // a takes 0 and 1.
            const int b = static_cast<int>(v.size()) - 6;
            for (int k = 0; k < 2; ++k) {
                const int a = b + k, d = a + 3;
                // Front faces up: their edges' cross points to +y.
                tri.insert(tri.end(), {a, d, a + 1, a + 1, d, d + 1});
            }
        }
        ++rows;
    }
    if (rows < 2) return;
    auto mesh = std::make_shared<Mesh>();
    // Sized from v, so it has to come before v is moved away.
    mesh->SetNormals(std::vector<Vector3>(v.size(), Vector3(0, 1, 0)));
    mesh->SetVertices(std::move(v));
    mesh->SetColors(std::move(c));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateBounds();
    GameObject& foam = scene().CreateObject("Surf");
    foam.AddComponent<MeshFilter>(mesh);
    MeshRenderer& r = foam.AddComponent<MeshRenderer>();
    r.material.vertexColors = true;
    r.material.transparent = true;
    r.castShadows = false;
}

void ShoreFoam::RegisterFields(ComponentRegistry& r) {
    r.Register<ShoreFoam>("ShoreFoam")
        .Field("fromZ", &ShoreFoam::fromZ, "m")
        .Field("toZ", &ShoreFoam::toZ, "m")
        .Field("step", &ShoreFoam::step, "m")
        .Field("seaLevel", &ShoreFoam::seaLevel, "m")
        .Field("width", &ShoreFoam::width, "m")
        .Field("color", &ShoreFoam::color);
}

}  // namespace sawari
