#pragma once
// Builds scene objects from scene and prefab files (format: docs/scenes.md). Every problem in
// the files is collected with its file, object path and field; what is sound is still built,
// and the caller decides whether to keep a scene that has problems.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/scene/SceneProblem.h"

namespace sawari {

class AssetCache;
class ComponentRegistry;
struct SceneFile;

struct SceneLoadResult {
    std::vector<SceneProblem> problems;
    // Assets that could not be read and were replaced by placeholders (logged once by the
    // cache). They draw as magenta boxes; the scene is still whole, so ok() does not count them.
    std::vector<SceneProblem> missingAssets;
    std::vector<Ref<GameObject>> roots;  // the file's top-level objects, in file order

    bool ok() const { return problems.empty(); }
    std::string Report() const { return FormatProblems(problems); }
};

class SceneLoader {
public:
    // What one load may build, prefab instances included: past these a file (or a few
    // prefabs that instance each other many times over) is refused before memory runs out.
    static constexpr size_t kMaxObjects = 100000;
    static constexpr int kMaxDepth = 128;

    SceneLoader(const ComponentRegistry& registry, AssetCache& assets);
    ~SceneLoader();

    // Code templates a file can name: {"template": "Motorcycle"}.
    void AddTemplate(std::string name, Template build);
    // Null when no template has the name.
    const Template* FindTemplate(std::string_view name) const;
    // A template that is a prefab file finished by code (what data cannot say: generated
    // sounds, the rig's IK goals, listeners). The file's problems are the scene's problems;
    // `finish` runs on the built root before the instance's overrides and before references
    // are resolved, so it finds parts by name.
    using Finish = std::function<void(Scene&, GameObject& root)>;
    void AddTemplate(std::string name, std::string prefabPath, Finish finish);

    // A scene file (path relative to the assets folder) into `scene`, inside one build scope:
    // components wake once every field and reference is set.
    SceneLoadResult Load(Scene& scene, std::string_view path);
    // The same from text; `fileName` names it in problems.
    SceneLoadResult LoadText(Scene& scene, std::string_view text, std::string_view fileName);
    // What Load would report, built into a scratch scene that is never woken: a check before
    // the real load that starts nothing the file holds. Its roots are gone with the scratch.
    SceneLoadResult Check(std::string_view path);
    // One instance of a prefab file under `parent`: roots holds the instance (when the prefab
    // could be built at all).
    SceneLoadResult Instantiate(Scene& scene, std::string_view prefabPath,
                                Transform* parent = nullptr);

private:
    struct Context;
    SceneLoadResult LoadFile(Scene& scene, const SceneFile& file);

    const ComponentRegistry& registry_;
    AssetCache& assets_;
    std::map<std::string, Template, std::less<>> templates_;
    struct PrefabTemplate {
        std::string path;
        Finish finish;
    };
    std::map<std::string, PrefabTemplate, std::less<>> prefabTemplates_;
};

}  // namespace sawari
