#include "game/world/TreeScatter.h"

#include <cmath>
#include <memory>

#include "game/world/ColorMath.h"
#include "game/world/WorldShape.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
// A small deterministic generator so a scatter does not depend on the game's shared draws.
struct Draw {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xffffffu) / 16777215.0f;
    }
};
}  // namespace

void TreeScatter::Awake() {
    WorldShape* shape = WorldShape::Find(scene());
    if (!shape) {
        Debug::LogErrorOnce(
            this, Debug::Concat("TreeScatter '", name(), "': the scene has no WorldShape"));
        return;
    }
    // Three sizes of crown and one trunk, shared by every tree of this scatter.
    std::shared_ptr<Mesh> trunk = Meshes::Cylinder(palms ? 0.14f : 0.25f, 1, 8);
    std::shared_ptr<Mesh> crowns[3];
    for (int i = 0; i < 3; ++i) {
        float r = (palms ? 1.6f : 1.7f) + 0.5f * static_cast<float>(i);
        crowns[i] = palms ? Meshes::Cylinder(r, 0.5f, 7) : Meshes::Sphere(r, 8, 5);
    }
    Draw draw{static_cast<uint32_t>(seed) * 2654435761u + 1};
    const Vector3 centre = transform().position();
    int placed = 0;
    for (int attempt = 0; attempt < count * 4 && placed < count; ++attempt) {
        float x = centre.x + (draw.Next() - 0.5f) * size.x;
        float z = centre.z + (draw.Next() - 0.5f) * size.y;
        float tall = minHeight + (maxHeight - minHeight) * draw.Next();
        int crown = static_cast<int>(draw.Next() * 2.999f);
        float shade = 0.8f + 0.35f * draw.Next();
        if (onFlatGround ? shape->RoadDistance(x, z) < roadClearance
                         : shape->Flatness(x, z) > 0.05f) {
            continue;
        }
        float ground = shape->Height(x, z);
        if (ground < 0.8f) continue;  // not in the surf
        GameObject& tree = scene().CreateObject("Tree", &transform());
        tree.SetLayer(gameObject().layer());
        tree.transform().SetPosition({x, ground, z});
        if (palms) tree.transform().SetRotation(Quat::Euler({(draw.Next() - 0.5f) * 16, 0, 8}));
        GameObject& stem = scene().CreateObject("Trunk", &tree.transform());
        stem.SetLayer(gameObject().layer());
        stem.transform().SetLocalPosition({0, tall * 0.5f, 0});
        stem.transform().SetLocalScale({1, tall, 1});
        stem.AddComponent<MeshFilter>(trunk);
        MeshRenderer& sr = stem.AddComponent<MeshRenderer>();
        sr.material.color = trunkColor;
        sr.castShadows = false;
        auto& capsule = tree.AddComponent<CapsuleCollider>();
        capsule.SetRadius(palms ? 0.2f : 0.35f);
        capsule.SetHeight(tall);
        capsule.SetCenter({0, tall * 0.5f, 0});
        GameObject& top = scene().CreateObject("Crown", &tree.transform());
        top.SetLayer(gameObject().layer());
        top.transform().SetLocalPosition({0, tall + (palms ? 0 : 0.6f), 0});
        if (!palms) top.transform().SetLocalScale({1, 1.25f, 1});
        top.AddComponent<MeshFilter>(crowns[crown]);
        MeshRenderer& cr = top.AddComponent<MeshRenderer>();
        Color leaf = Shade(leafColor, shade);
        leaf.a = 1;
        cr.material.color = leaf;
        cr.castShadows = false;
        ++placed;
    }
}

}  // namespace sawari
