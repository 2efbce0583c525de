#pragma once
// A model read from a glTF file, in our left-handed frame: meshes with their materials, the
// node hierarchy and skins. InstantiateModel turns the nodes into scene objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureSampler.h"
#include "platform/ui/Sprite.h"

namespace sawari {

class GameObject;
class Scene;
class Transform;

struct ModelMaterial {
    std::string name;
    Color baseColor = Color::White();
    std::shared_ptr<Sprite> baseColorTexture;  // none when the material has no texture
    TextureSampler sampler;                    // how baseColorTexture is read
    bool blend = false;                        // alpha mode BLEND: drawn see-through
};

struct ModelPrimitive {
    std::shared_ptr<Mesh> mesh;
    int material = -1;  // index into Model::materials, -1 = default
    // Skinned primitives carry their joints (into the skin's joints) and weights in the mesh.
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

struct ModelNode {
    std::string name;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    int mesh = -1;  // index into Model::meshes
    int skin = -1;  // index into Model::skins
    std::vector<int> children;
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;                     // node indices
    std::vector<Matrix4x4> inverseBindMatrices;  // one per joint (identity when absent)
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the nodes of the default scene
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelSkin> skins;
    bool placeholder = false;  // stands in for a file that could not be read

    // The first primitive's mesh of the named mesh (empty name: the first mesh), or none.
    std::shared_ptr<Mesh> FindMesh(const std::string& name) const;
};

// One object per node under `parent` (a single root node becomes the returned object; several
// get a common root named `name`), with a MeshFilter and MeshRenderer per primitive; a
// skinned node's primitives get a SkinnedMeshRenderer over the objects of its skin's joints.
GameObject& InstantiateModel(Scene& scene, const Model& model, const std::string& name,
                             Transform* parent = nullptr);

}  // namespace sawari
