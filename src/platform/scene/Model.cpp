/*
 * Turns a loaded model into live objects in a scene, and finds a model's mesh by name.
 * InstantiateModel opens a build scope, then Build walks the node tree depth first, making an
 * object per node, and AddPrimitive gives it a mesh filter and a renderer. The walk shares one
 * `placed` flag per node, so a node is built at most once per call.
 */
#include "platform/scene/Model.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

// An empty name matches the first mesh that has primitives. Only that mesh's first primitive is
// returned, and null means nothing matched.
std::shared_ptr<Mesh> Model::FindMesh(const std::string& name) const {
    for (const ModelMesh& m : meshes) {
        if ((name.empty() || m.name == name) && !m.primitives.empty()) {
            return m.primitives.front().mesh;
        }
    }
    return nullptr;
}

namespace {
void AddPrimitive(GameObject& g, const Model& model, const ModelPrimitive& p) {
    g.AddComponent<MeshFilter>(p.mesh);
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    // A placeholder is drawn in unlit magenta, whatever materials the model lists.
    if (model.placeholder) {
        r.material.color = {1, 0, 1, 1};
        r.material.unlit = true;
    } else if (p.material >= 0) {
        // A negative index keeps the renderer's default material. A base alpha of 0.5 makes it
        // transparent, 1 does not.
        r.material.color = model.materials[p.material].baseColor;
        r.material.transparent = r.material.color.a < 1;
    }
}

GameObject& Build(Scene& scene, const Model& model, int index, Transform* parent,
                  std::vector<bool>& placed) {
    const ModelNode& node = model.nodes[index];
    // Marked before the children are visited, so a loop back to this node ends.
    placed[index] = true;
    GameObject& g =
        scene.CreateObject(node.name.empty() ? "Node " + std::to_string(index) : node.name);
    if (parent) g.transform().SetParent(parent, false);
    g.transform().SetLocalPosition(node.position);
    g.transform().SetLocalRotation(node.rotation);
    g.transform().SetLocalScale(node.scale);
    if (node.mesh >= 0) {
        const ModelMesh& mesh = model.meshes[node.mesh];
        // A renderer draws one mesh: further primitives become children.
        for (size_t i = 0; i < mesh.primitives.size(); ++i) {
            if (i == 0) {
                AddPrimitive(g, model, mesh.primitives[i]);
            } else {
                // The second primitive of "Body" is asked for as the child "Body 1".
                GameObject& part = scene.CreateObject(g.name() + " " + std::to_string(i));
                part.transform().SetParent(&g.transform(), false);
                AddPrimitive(part, model, mesh.primitives[i]);
            }
        }
    }
    for (int child : node.children) {
        // A node listed twice (or a loop) would be built forever.
        if (!placed[child]) Build(scene, model, child, &g.transform(), placed);
    }
    return g;
}
}  // namespace

GameObject& InstantiateModel(Scene& scene, const Model& model, const std::string& name,
                             Transform* parent) {
    Scene::BuildScope build(scene);
    std::vector<bool> placed(model.nodes.size(), false);
    // A single root becomes the result itself; none or several are gathered under a new object.
    if (model.roots.size() == 1) {
        GameObject& root = Build(scene, model, model.roots.front(), parent, placed);
        if (!name.empty()) root.SetName(name);
        return root;
    }
    GameObject& root = scene.CreateObject(name);
    if (parent) root.transform().SetParent(parent, false);
    for (int r : model.roots) {
        if (!placed[r]) Build(scene, model, r, &root.transform(), placed);
    }
    return root;
}

}  // namespace sawari
