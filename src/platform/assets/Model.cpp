/*
 * Turns a model's node tree into scene objects with renderers. InstantiateModel walks the roots,
 * Build makes an object per node and recurses into its children, and AddPrimitive attaches mesh
 * and material. Built carries the objects by node index through the recursion, along with the
 * skinned renderers. BindSkins gives those their joints only after the last root, since a joint
 * may be built later than the mesh it moves.
 */
#include "platform/assets/Model.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace sawari {

std::shared_ptr<Mesh> Model::FindMesh(const std::string& name) const {
    for (const ModelMesh& m : meshes) {
        // A mesh without primitives is passed over even when its name matches, so a later one of
        // that name can still be found.
        if ((name.empty() || m.name == name) && !m.primitives.empty()) {
            return m.primitives.front().mesh;
        }
    }
    return nullptr;
}

namespace {
// What building the nodes leaves to do once every node has its object.
struct Built {
    std::vector<GameObject*> objects;  // per node; null for a node not built
    std::vector<std::pair<SkinnedMeshRenderer*, int>> skinned;  // renderer, skin
};

void AddPrimitive(GameObject& g, const Model& model, const ModelPrimitive& p, int skin,
                  Built& built) {
    g.AddComponent<MeshFilter>(p.mesh);
    Renderer* r = nullptr;
    // A skin index alone is not enough: a mesh without bone weights gets the plain renderer.
    if (skin >= 0 && !p.mesh->boneWeights().empty()) {
        SkinnedMeshRenderer& s = g.AddComponent<SkinnedMeshRenderer>();
        built.skinned.emplace_back(&s, skin);
        r = &s;
    } else {
        r = &g.AddComponent<MeshRenderer>();
    }
    if (model.placeholder) {
        r->material.color = {1, 0, 1, 1};
        r->material.unlit = true;
    } else if (p.material >= 0) {
        const ModelMaterial& m = model.materials[p.material];
        r->material.color = m.baseColor;
        // Alpha below 1 makes the material transparent even without blend: 0.5 with blend false
        // still counts.
        r->material.transparent = m.blend || r->material.color.a < 1;
        r->material.texture = m.baseColorTexture;
        r->material.sampler = m.sampler;
    }
}

GameObject& Build(Scene& scene, const Model& model, int index, Transform* parent, Built& built) {
    const ModelNode& node = model.nodes[index];
    GameObject& g =
        scene.CreateObject(node.name.empty() ? "Node " + std::to_string(index) : node.name);
    if (parent) g.transform().SetParent(parent, false);
    g.transform().SetLocalPosition(node.position);
    g.transform().SetLocalRotation(node.rotation);
    g.transform().SetLocalScale(node.scale);
    // Set before the children are visited, so a child list that leads back here stops: with 0 -> 1
    // -> 0, node 0 is not built again.
    built.objects[index] = &g;
    if (node.mesh >= 0) {
        const ModelMesh& mesh = model.meshes[node.mesh];
        // A renderer draws one mesh: further primitives become children.
        for (size_t i = 0; i < mesh.primitives.size(); ++i) {
            // Three primitives on "Door" put the first on "Door" itself and the others on children
            // "Door 1" and "Door 2".
            if (i == 0) {
                AddPrimitive(g, model, mesh.primitives[i], node.skin, built);
            } else {
                GameObject& part = scene.CreateObject(g.name() + " " + std::to_string(i));
                part.transform().SetParent(&g.transform(), false);
                AddPrimitive(part, model, mesh.primitives[i], node.skin, built);
            }
        }
    }
    for (int child : node.children) {
        // A node listed twice (or a loop) would be built forever.
        if (!built.objects[child]) Build(scene, model, child, &g.transform(), built);
    }
    return g;
}

// Joints outside the built nodes stay none and hold their part of the mesh in the bind pose.
void BindSkins(const Model& model, const Built& built) {
    for (const auto& [renderer, index] : built.skinned) {
        const ModelSkin& skin = model.skins[index];
        renderer->joints.clear();
        for (int node : skin.joints) {
            GameObject* joint = built.objects[node];
            // A missing joint still takes its slot, as bone weights and inverse bind matrices go
            // by position in this list.
            renderer->joints.emplace_back(joint ? &joint->transform() : nullptr);
        }
        renderer->inverseBindMatrices = skin.inverseBindMatrices;
    }
}
}  // namespace

GameObject& InstantiateModel(Scene& scene, const Model& model, const std::string& name,
                             Transform* parent) {
    Scene::BuildScope build(scene);
    Built built;
    built.objects.assign(model.nodes.size(), nullptr);
    if (model.roots.size() == 1) {
        GameObject& root = Build(scene, model, model.roots.front(), parent, built);
        if (!name.empty()) root.SetName(name);
        BindSkins(model, built);
        return root;
    }
    // Also reached with no roots, which yields a bare object.
    GameObject& root = scene.CreateObject(name);
    if (parent) root.transform().SetParent(parent, false);
    for (int r : model.roots) {
        // A root already built beneath an earlier one stays there.
        if (!built.objects[r]) Build(scene, model, r, &root.transform(), built);
    }
    BindSkins(model, built);
    return root;
}

}  // namespace sawari
