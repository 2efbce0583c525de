#pragma once
// Meshes, textures, sound clips, models and scene files, each read once per path and shared.
// Paths are relative to the game's assets folder (found the way the fonts are). A missing or
// damaged asset is logged once and replaced by a placeholder that is easy to spot: a magenta
// box, a magenta-and-black checker, a short silence, an empty scene.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/Model.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Sprite.h"

namespace sawari {

struct SceneFile;

class AssetCache {
public:
    // Kinds as fields name them.
    static constexpr std::string_view kMesh = "mesh";
    static constexpr std::string_view kTexture = "texture";
    static constexpr std::string_view kClip = "clip";
    static constexpr std::string_view kPhysicMaterial = "physicMaterial";

    // Empty root: the assets folder beside the game (see FindAssetsFolder).
    explicit AssetCache(std::string root = {});
    ~AssetCache();

    // The first existing "assets" folder under $SAWARI_SOURCE_DIR, the executable's folder and
    // its two parents, or the source tree; empty when there is none.
    static std::string FindAssetsFolder();
    const std::string& root() const { return root_; }
    // An absolute path is kept; a relative one is taken from the assets folder.
    std::string Resolve(std::string_view path) const;

    // A built-in shape, "builtin/box", "builtin/sphere", "builtin/capsule", "builtin/cylinder" or
    // "builtin/plane", at unit size or with the shape's arguments in metres:
    // "builtin/box(1.8, 1.2, 4)", "builtin/cylinder(0.25, 2.5)" (radius, height),
    // "builtin/sphere(1.4)", "builtin/plane(120, 120)". Or "models/car.gltf" (its first mesh)
    // and "models/car.gltf#Wheel" (a named one).
    std::shared_ptr<Mesh> GetMesh(std::string_view path);
    // PNG (or anything stb reads) as RGBA pixels; "models/sign.gltf#Paint" is the picture
    // inside a model, by its material's name (or index).
    std::shared_ptr<Sprite> GetTexture(std::string_view path);
    // Pictures read from now on are decoded when their pixels are first asked for, for a run
    // that draws nothing (or little): only the header is read at once, so what is no picture
    // is still logged then, and one damaged past its header comes out magenta when drawn.
    // Off by default: a drawn run decodes at load rather than when a picture first comes into
    // view.
    bool decodePicturesWhenDrawn = false;
    // 16-bit or float PCM WAV.
    std::shared_ptr<const AudioClip> GetClip(std::string_view path);
    // A surface as JSON: {"dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0}. One
    // instance per path, so wheel contacts can tell the surfaces apart by identity.
    std::shared_ptr<PhysicMaterial> GetPhysicMaterial(std::string_view path);
    // glTF 2.0 (.gltf or .glb).
    std::shared_ptr<const Model> GetModel(std::string_view path);
    // A scene or prefab file, parsed once; its problems travel with it.
    std::shared_ptr<const SceneFile> GetScene(std::string_view path);

    // Any of mesh, texture, clip or physic material by kind; none for an unknown kind.
    std::shared_ptr<const void> Get(std::string_view kind, std::string_view path);
    // The path an asset was asked for by, for saving; empty when it did not come from here.
    std::string PathOf(const void* asset) const;
    bool IsPlaceholder(const void* asset) const;

    static std::shared_ptr<Mesh> PlaceholderMesh();
    static std::shared_ptr<Sprite> PlaceholderTexture();

private:
    template <class T, class Load>
    std::shared_ptr<T> Fetch(std::map<std::string, std::shared_ptr<T>, std::less<>>& table,
                             std::string_view path, Load&& load);
    void Remember(const void* asset, const std::string& path, bool placeholder);

    std::string root_;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<PhysicMaterial>, std::less<>> physicMaterials_;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> models_;
    std::map<std::string, std::shared_ptr<const SceneFile>, std::less<>> scenes_;
    std::map<const void*, std::pair<std::string, bool>> origins_;  // asset -> path, placeholder
    std::set<std::string, std::less<>> modelsLoading_;
};

}  // namespace sawari
