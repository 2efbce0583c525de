/*
 * Fills a rectangle with plants once, when the object wakes. Two passes draw random spots, trees
 * first and then bushes, drop those the WorldShape rules out, and append each accepted plant to
 * the wood and leaf builders of its ground cell. Only then are the filled builders turned into
 * child objects with renderers, since trees and bushes share them.
 */
#include "game/world/TreeScatter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/world/ColorMath.h"
#include "game/world/SeededDraw.h"
#include "game/world/TreeShapes.h"
#include "game/world/WorldShape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
constexpr float kCell = 40;             // m, side of the ground square whose trees share one mesh
constexpr float kFarTreeTolerance = 3;  // times the camera's detail tolerance

}  // namespace

void TreeScatter::Awake() {
    WorldShape* shape = WorldShape::Find(scene());
    if (!shape) {
        Debug::LogErrorOnce(
            this, Debug::Concat("TreeScatter '", name(), "': the scene has no WorldShape"));
        return;
    }
    // Cast to unsigned first, so the product wraps instead of overflowing an int. The order and
    // number of draws below fix the layout: one more or one fewer moves the trees after it.
    SeededDraw draw{static_cast<uint32_t>(seed) * 2654435761u + 1};
    const Vector3 centre = transform().position();
    // The scatter's trees are drawn as one mesh per square cell of the ground, in this object's
    // space; each tree keeps an object of its own for its capsule.
    const int cellsX = std::max(1, static_cast<int>(std::ceil(size.x / kCell)));
    const int cellsZ = std::max(1, static_cast<int>(std::ceil(size.y / kCell)));
    // Indexed cz * cellsX + cx; a 60 m side gives ceil(60 / 40) = 2 cells. Sized once and not
    // grown later, as PlantBuilders holds references into both vectors.
    std::vector<MeshBuilder> wood(static_cast<size_t>(cellsX * cellsZ));
    std::vector<MeshBuilder> leaves(wood.size());
    const Matrix4x4 toScatter = transform().worldToLocalMatrix();
    int placed = 0;
    // Refused spots use up attempts: 100 wanted trees get at most 400 tries, so a rectangle with
    // little free ground ends with fewer.
    for (int attempt = 0; attempt < count * 4 && placed < count; ++attempt) {
        float x = centre.x + (draw.Next() - 0.5f) * size.x;
        float z = centre.z + (draw.Next() - 0.5f) * size.y;
        float tall = minHeight + (maxHeight - minHeight) * draw.Next();
        // Drawn though no longer used, so the trees stand where they always stood.
        static_cast<void>(draw.Next());
        float shade = 0.8f + 0.35f * draw.Next();
        // For trees, roadClearance counts only with onFlatGround; otherwise flatness alone
        // decides. Bushes keep the clearance in both modes.
        if (onFlatGround ? shape->RoadDistance(x, z) < roadClearance
                         : shape->Flatness(x, z) > 0.05f) {
            continue;
        }
        float ground = shape->Height(x, z);
        if (ground < 0.8f) continue;  // not in the surf
        GameObject& tree = scene().CreateObject("Tree", &transform());
        tree.SetLayer(gameObject().layer());
        tree.transform().SetPosition({x, ground, z});
        // An accepted palm takes one extra draw, so switching `palms` also shifts the trees after
        // it. The lean is set before the matrix is read below, which gives mesh and capsule the
        // same tilt.
        if (palms) tree.transform().SetRotation(Quat::Euler({(draw.Next() - 0.5f) * 16, 0, 8}));
        auto& capsule = tree.AddComponent<CapsuleCollider>();
        capsule.SetRadius(palms ? 0.2f : 0.35f);
        capsule.SetHeight(tall);
        capsule.SetCenter({0, tall * 0.5f, 0});

        // Measured from the rectangle's low edge: on a 60 m side, 15 m past the centre is (15 +
        // 30) / 40 = 1.125, so cell 1. The clamp catches the far edge, where an 80 m side would
        // give 2 though its cells are 0 and 1.
        const int cx =
            std::clamp(static_cast<int>((x - centre.x + size.x * 0.5f) / kCell), 0, cellsX - 1);
        const int cz =
            std::clamp(static_cast<int>((z - centre.z + size.y * 0.5f) / kCell), 0, cellsZ - 1);
        const PlantBuilders cell{wood[static_cast<size_t>(cz * cellsX + cx)],
                                 leaves[static_cast<size_t>(cz * cellsX + cx)]};
        // Into this object's space, because the cell meshes hang under it and would otherwise get
        // its transform twice.
        const Matrix4x4 inScatter = toScatter * tree.transform().localToWorldMatrix();
        PlantLook look;
        look.tall = tall;
        look.leaf = Shade(leafColor, shade);
        look.trunk = trunkColor;
        // Numbered by placed trees and kept apart from the draw stream, so a shape can use more
        // random numbers without moving any tree.
        look.seed = static_cast<uint32_t>(seed) * 7919u + static_cast<uint32_t>(placed);
        look.leafRepeat = leafRepeat;
        if (palms) {
            AppendPalm(cell, inScatter, look);
        } else {
            AppendBroadleaf(cell, inScatter, look);
        }
        ++placed;
    }
    // Bushes between them, without colliders: nothing stops on a bush.
    SeededDraw scrub{static_cast<uint32_t>(seed) * 40503u + 17};
    for (int i = 0, attempt = 0; i < bushes && attempt < bushes * 4; ++attempt) {
        float x = centre.x + (scrub.Next() - 0.5f) * size.x;
        float z = centre.z + (scrub.Next() - 0.5f) * size.y;
        float across = 0.8f + 1.0f * scrub.Next();
        float shade = 0.75f + 0.4f * scrub.Next();
        if (shape->RoadDistance(x, z) < roadClearance) continue;
        if (!onFlatGround && shape->Flatness(x, z) > 0.05f) continue;
        float ground = shape->Height(x, z);
        if (ground < 0.8f) continue;
        const int cx =
            std::clamp(static_cast<int>((x - centre.x + size.x * 0.5f) / kCell), 0, cellsX - 1);
        const int cz =
            std::clamp(static_cast<int>((z - centre.z + size.y * 0.5f) / kCell), 0, cellsZ - 1);
        PlantLook look;
        look.tall = across;
        look.leaf = Shade(bushColor, shade);
        look.seed = static_cast<uint32_t>(seed) * 104729u + static_cast<uint32_t>(i);
        look.leafRepeat = leafRepeat;
        const size_t at = static_cast<size_t>(cz * cellsX + cx);
        AppendBush({wood[at], leaves[at]},
                   toScatter * TRS({x, ground, z}, Quat::identity, Vec3::one), look);
        ++i;
    }
    for (size_t i = 0; i < wood.size(); ++i) {
        // Wood and leaves stay apart because only the leaves take the texture. A cell without
        // plants makes no object.
        for (MeshBuilder* part : {&wood[i], &leaves[i]}) {
            if (part->empty()) continue;
            GameObject& trees = scene().CreateObject("Trees", &transform());
            trees.SetLayer(gameObject().layer());
            trees.AddComponent<MeshFilter>(part->Build());
            MeshRenderer& r = trees.AddComponent<MeshRenderer>();
            r.material.color = Color(1, 1, 1, 1);
            r.material.vertexColors = true;
            if (part == &leaves[i]) r.material.texture = leafTexture;
            r.castShadows = false;
            // A crown a few pixels rounder or flatter far off goes unseen; triangles cost.
            r.lodToleranceScale = kFarTreeTolerance;
        }
    }
}

// Each Range applies to the Field before it. At the largest size a side has ceil(2048 / 40) = 52
// cells, so the grid holds 2704 at most.
void TreeScatter::RegisterFields(ComponentRegistry& r) {
    r.Register<TreeScatter>("TreeScatter")
        .Field("seed", &TreeScatter::seed)
        .Field("count", &TreeScatter::count)
        .Range(0, 20000)  // every tree is an object
        .Field("size", &TreeScatter::size, "m")
        .Range(0, 2048)
        .Field("minHeight", &TreeScatter::minHeight, "m")
        .Range(0, 100)
        .Field("maxHeight", &TreeScatter::maxHeight, "m")
        .Range(0, 100)
        .Field("leafColor", &TreeScatter::leafColor)
        .Field("trunkColor", &TreeScatter::trunkColor)
        .Field("palms", &TreeScatter::palms)
        .Field("onFlatGround", &TreeScatter::onFlatGround)
        .Field("roadClearance", &TreeScatter::roadClearance, "m")
        .Range(0, 1000)
        .Field("bushes", &TreeScatter::bushes)
        .Field("bushColor", &TreeScatter::bushColor)
        .Asset("leafTexture", &TreeScatter::leafTexture, "texture")
        .Field("leafRepeat", &TreeScatter::leafRepeat, "m")
        .Range(0.05, 100);
}

}  // namespace sawari
