/*
 * Builds one ground tile and colours its vertices. Awake samples the WorldShape into a height
 * grid, hands it to a Terrain added to the same object, then writes each vertex's layer shares as
 * its colour. Start works on the result: it casts rays from the vertices and darkens those colours
 * where nearby colliders hide the sky, so it needs the terrain and colours to exist. The
 * material's layered flag ties the two together, as it decides whether a colour holds four shares
 * or a finished mix.
 */
#include "game/world/WorldTerrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/world/GroundPath.h"
#include "game/world/WorldShape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/math/HeightGrid.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"

namespace sawari {

void WorldTerrain::Awake() {
    WorldShape* shape = WorldShape::Find(scene());
    if (!shape) {
        Debug::LogErrorOnce(
            this, Debug::Concat("WorldTerrain '", name(), "': the scene has no WorldShape"));
        // No Terrain is added in this case; Start checks for one before it does anything.
        return;
    }
    const float cell = std::max(cellSize, 0.5f);
    // The size is rounded to whole cells: 65 m at 4 m a cell makes 16 cells, 64 m.
    const int cx = std::max(1, static_cast<int>(std::lround(size.x / cell)));
    const int cz = std::max(1, static_cast<int>(std::lround(size.y / cell)));
    // The grid is in this object's space; the tile's object sits at the world origin.
    const Vector3 at = transform().position();
    // One more point than cells each way, so tiles that abut both sample their common edge. They
    // get equal heights there, since the shape depends on world position alone.
    HeightGrid grid(cx + 1, cz + 1, cell, Vector3(start.x - at.x, 0, start.y - at.z));
    for (int z = 0; z <= cz; ++z) {
        for (int x = 0; x <= cx; ++x) {
            // Adding the object's position undoes the shift in the grid's origin, because the
            // shape takes world coordinates. The object's y comes off the answer to bring the
            // height back into its own space.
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
    // Without a texture the vertex colours must carry the final ground colour themselves, so the
    // code below and Start branch on this flag.
    terrain.material.layered = texture != nullptr;
    terrain.material.layerColors = {grassColor, earthColor, floorColor, rockColor};
    // The grid is moved away here and must not be read afterwards.
    if (!terrain.Build(std::move(grid))) return;
    // Values are matched by position, so this order has to follow the declaration of GroundRules;
    // two swapped floats would still compile.
    const GroundRules rules{floorShare, patchShare, wornWidth, wetHeight,
                            wetShade,   edgeBlend,  rockSlope};
    // Gathered once for the tile, as the distance is then asked for at each vertex.
    const std::vector<GroundPath::Segment> paths = GroundPath::Gather(scene());
    const float x0 = start.x, x1 = start.x + size.x, z0 = start.y, z1 = start.y + size.y;
    // Each point's vertex colours are the layers' shares there.
    for (const Ref<MeshRenderer>& r : terrain.chunks()) {
        if (!r) continue;
        MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        Mesh& mesh = *filter->mesh;
        std::vector<Color> colors;
        colors.reserve(mesh.vertices().size());
        std::vector<Vector2> uv;
        uv.reserve(mesh.vertices().size());
        // Texture repeats per metre: at the default 6 m, world x = 9 lands on u = 1.5. The lower
        // bound keeps a zero textureSize from dividing by zero.
        const float repeat = 1 / std::max(textureSize, 0.1f);
        const Transform& t = r->transform();
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            Vector3 w = t.TransformPoint(mesh.vertices()[i]);
            uv.push_back({w.x * repeat, w.z * repeat});
            GroundPoint p;
            p.height = w.y;
            // A vertex without a normal counts as level ground. For a unit normal this is the
            // cosine of the slope: 1 when flat, 0.5 at 60 degrees.
            p.up = i < mesh.normals().size() ? mesh.normals()[i].y : 1;
            p.roadDistance = shape->RoadDistance(w.x, w.z);
            // Distance to the nearest side of the tile: on a tile from 0 to 64 both ways, the
            // point (10, 30) gives 10.
            p.edgeDistance = std::min({w.x - x0, x1 - w.x, w.z - z0, z1 - w.z});
            p.pathDistance = GroundPath::Distance(paths, w.x, w.z);
            // Two scales of noise, so the texture's repeats do not line up at a distance.
            p.fine = shape->Noise(w.x / 9, w.z / 9);
            // The offsets keep the two scales from reading the same lattice point at the world
            // origin.
            p.wide = shape->Noise(w.x / 53 + 17, w.z / 53 - 11);
            // Waves across four ways, so the patches are round blots: a threshold of the
            // lattice noise alone would draw them along its grid lines.
            p.bare = 0.5f +
                     0.09f * (std::sin((0.87f * w.x + 0.5f * w.z) / 7.1f) +
                              std::sin((0.31f * w.x - 0.95f * w.z) / 9.3f + 1.7f) +
                              std::sin((-0.64f * w.x + 0.77f * w.z) / 11.9f + 4.1f) +
                              std::sin((0.99f * w.x + 0.14f * w.z) / 5.3f + 2.3f)) +
                     0.28f * (p.fine - 0.5f);
            // bare stays within 0..1: the four waves add at most 0.36 either way and the noise
            // 0.14, around 0.5. The shares come back in the order of layerColors: grass, earth,
            // floor, rock.
            const Vector4 s = GroundShares(rules, p);
            if (terrain.material.layered) {
                // Alpha is the rock share here, not opacity.
                colors.push_back(Color(s.x, s.y, s.z, s.w));
            } else {
                // Without the layers' detail the point takes their colours' mix.
                const auto& c = terrain.material.layerColors;
                colors.push_back(Color(c[0].r * s.x + c[1].r * s.y + c[2].r * s.z + c[3].r * s.w,
                                       c[0].g * s.x + c[1].g * s.y + c[2].g * s.z + c[3].g * s.w,
                                       c[0].b * s.x + c[1].b * s.y + c[2].b * s.z + c[3].b * s.w));
            }
        }
        mesh.SetColors(std::move(colors));
        if (terrain.material.layered) mesh.MarkLayerBorders();
        if (texture) mesh.SetUV(std::move(uv));
    }
}

void WorldTerrain::Start() {
    Terrain* terrain = gameObject().GetComponent<Terrain>();
    if (!terrain || occlusion <= 0) return;
    // Brings the colliders up to date with their transforms, so the queries below test objects
    // where they stand now.
    Physics::SyncTransforms();
    // The sky seen from just above a point: straight up, and eight ways 30 degrees over the
    // horizon, where walls beside it hide the most.
    std::array<Vector3, 9> rays;
    rays[0] = {0, 1, 0};
    for (int k = 0; k < 8; ++k) {
        // Steps of an eighth of a turn. Since 0.866 and 0.5 make a unit vector, the slanted rays
        // reach as far as the upright one.
        const float a = static_cast<float>(k) * 0.7853982f;
        rays[static_cast<size_t>(k + 1)] = {0.866f * std::cos(a), 0.5f, 0.866f * std::sin(a)};
    }
    constexpr float kReach = 6;  // m
    std::array<Collider*, 4> near{};
    for (const Ref<MeshRenderer>& r : terrain->chunks()) {
        if (!r) continue;
        MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        Mesh& mesh = *filter->mesh;
        std::vector<Color> colors = mesh.colors();
        // Colours and vertices are paired by index below, so a chunk without one colour per vertex
        // is left as it is.
        if (colors.size() != mesh.vertices().size()) continue;
        const Transform& t = r->transform();
        bool changed = false;
        for (size_t i = 0; i < colors.size(); ++i) {
            // Lifted 0.3 m so the rays do not start in the ground surface itself.
            const Vector3 at = t.TransformPoint(mesh.vertices()[i]) + Vector3(0, 0.3f, 0);
            // Most points have nothing but ground around them: skip their rays.
            const int n = Physics::OverlapSphereNonAlloc(
                at, kReach, near, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
            // Height fields do not count, so this tile and its neighbours alone never cause rays
            // to be cast.
            bool solid = false;
            for (int k = 0; k < n; ++k)
                solid |= dynamic_cast<HeightFieldCollider*>(near[k]) == nullptr;
            if (!solid) continue;
            float hidden = 0;
            for (const Vector3& d : rays) {
                if (Physics::Raycast(at, d, kReach, Physics::DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore)) {
                    // The upright ray weighs 0.3 and the eight others share 0.7, so hidden reaches
                    // 1 when all are blocked. Three blocked sides give 0.2625, and with occlusion
                    // 0.5 a shade of about 0.87.
                    hidden += d.y > 0.9f ? 0.3f : 0.7f / 8;
                }
            }
            if (hidden <= 0) continue;
            const float shade = 1 - std::clamp(occlusion, 0.0f, 1.0f) * hidden;
            Color& c = colors[i];
            // With layers, all four shares shrink together, which keeps their proportions and
            // lowers their sum. Otherwise alpha is no share and stays.
            c = Color(c.r * shade, c.g * shade, c.b * shade,
                      terrain->material.layered ? c.a * shade : c.a);
            changed = true;
        }
        // Chunks without a darkened vertex keep their colours and are not set again.
        if (changed) mesh.SetColors(std::move(colors));
    }
}

// At the limits of these ranges, 2048 m with 1 m cells, Awake fills a grid of 2049 by 2049 points,
// about 4.2 million.
void WorldTerrain::RegisterFields(ComponentRegistry& r) {
    r.Register<WorldTerrain>("WorldTerrain")
        .Field("start", &WorldTerrain::start, "m")
        .Field("size", &WorldTerrain::size, "m")
        .Range(0, 2048)  // with the cell size, the height grid held in memory
        .Field("cellSize", &WorldTerrain::cellSize, "m")
        .Range(1, 64)
        .Field("grassColor", &WorldTerrain::grassColor)
        .Field("earthColor", &WorldTerrain::earthColor)
        .Field("floorColor", &WorldTerrain::floorColor)
        .Field("rockColor", &WorldTerrain::rockColor)
        .Field("floorShare", &WorldTerrain::floorShare)
        .Range(0, 1)
        .Field("patchShare", &WorldTerrain::patchShare)
        .Range(0, 1)
        .Field("wornWidth", &WorldTerrain::wornWidth, "m")
        .Range(0, 50)
        .Field("wetHeight", &WorldTerrain::wetHeight, "m")
        .Field("wetShade", &WorldTerrain::wetShade)
        .Range(0, 2)
        .Field("edgeBlend", &WorldTerrain::edgeBlend, "m")
        .Range(0, 500)
        .Field("rockSlope", &WorldTerrain::rockSlope)
        .Range(0, 1)
        .Field("occlusion", &WorldTerrain::occlusion)
        .Range(0, 1)
        .Asset("sharedMaterial", &WorldTerrain::sharedMaterial, "physicMaterial")
        .Asset("texture", &WorldTerrain::texture, "texture")
        .Field("textureSize", &WorldTerrain::textureSize, "m");
}

}  // namespace sawari
