#include "game/world/WorldTerrain.h"

#include <algorithm>
#include <cmath>

#include "game/world/ColorMath.h"
#include "game/world/WorldShape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/math/HeightGrid.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"

namespace sawari {

void WorldTerrain::Awake() {
    WorldShape* shape = WorldShape::Find(scene());
    if (!shape) {
        Debug::LogErrorOnce(
            this, Debug::Concat("WorldTerrain '", name(), "': the scene has no WorldShape"));
        return;
    }
    const float cell = std::max(cellSize, 0.5f);
    const int cx = std::max(1, static_cast<int>(std::lround(size.x / cell)));
    const int cz = std::max(1, static_cast<int>(std::lround(size.y / cell)));
    // The grid is in this object's space; the tile's object sits at the world origin.
    const Vector3 at = transform().position();
    HeightGrid grid(cx + 1, cz + 1, cell, Vector3(start.x - at.x, 0, start.y - at.z));
    for (int z = 0; z <= cz; ++z) {
        for (int x = 0; x <= cx; ++x) {
            Vector3 p = grid.Point(x, 0) + Vector3(0, 0, static_cast<float>(z) * cell) + at;
            grid.At(x, z) = shape->Height(p.x, p.z) - at.y;
        }
    }
    Terrain& terrain = gameObject().AddComponent<Terrain>();
    terrain.material.color = Color(1, 1, 1, 1);
    terrain.material.vertexColors = true;
    terrain.castShadows = false;
    terrain.physicMaterial = sharedMaterial;
    terrain.material.texture = texture;
    // One mip level a pixel: blending two costs llvmpipe a second read over half the screen.
    terrain.material.sampler.mipmaps = MipmapMode::Nearest;
    if (!terrain.Build(std::move(grid))) return;
    // Colour each chunk's points: the ground's colour varied by noise, wet low down, rock on
    // the steep high edges.
    const Color rock{0.48f, 0.45f, 0.42f, 1};
    for (const Ref<MeshRenderer>& r : terrain.chunks()) {
        if (!r) continue;
        MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        Mesh& mesh = *filter->mesh;
        std::vector<Color> colors;
        colors.reserve(mesh.vertices().size());
        std::vector<Vector2> uv;
        uv.reserve(mesh.vertices().size());
        const float repeat = 1 / std::max(textureSize, 0.1f);
        const Transform& t = r->transform();
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            Vector3 w = t.TransformPoint(mesh.vertices()[i]);
            uv.push_back({w.x * repeat, w.z * repeat});
            // Two scales of noise, so the texture's repeats do not line up at a distance.
            float n = shape->Noise(w.x / 9, w.z / 9);
            float wide = shape->Noise(w.x / 53 + 17, w.z / 53 - 11);
            Color c = Shade(color, 0.8f + 0.22f * n + 0.2f * wide);
            if (w.y < wetHeight) c = Shade(wetColor, 0.9f + 0.15f * n);
            float up = i < mesh.normals().size() ? mesh.normals()[i].y : 1;
            float steep =
                std::clamp((0.85f - up) * 4, 0.0f, 1.0f) * std::clamp((w.y - 8) / 6, 0.0f, 1.0f);
            c = Mix(c, rock, steep);
            c.a = 1;
            colors.push_back(c);
        }
        mesh.SetColors(std::move(colors));
        if (texture) mesh.SetUV(std::move(uv));
    }
}

void WorldTerrain::RegisterFields(ComponentRegistry& r) {
    r.Register<WorldTerrain>("WorldTerrain")
        .Field("start", &WorldTerrain::start, "m")
        .Field("size", &WorldTerrain::size, "m")
        .Range(0, 2048)  // with the cell size, the height grid held in memory
        .Field("cellSize", &WorldTerrain::cellSize, "m")
        .Range(1, 64)
        .Field("color", &WorldTerrain::color)
        .Field("wetColor", &WorldTerrain::wetColor)
        .Field("wetHeight", &WorldTerrain::wetHeight, "m")
        .Asset("sharedMaterial", &WorldTerrain::sharedMaterial, "physicMaterial")
        .Asset("texture", &WorldTerrain::texture, "texture")
        .Field("textureSize", &WorldTerrain::textureSize, "m");
}

}  // namespace sawari
