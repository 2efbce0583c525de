// Reading and writing a scene file of N props: each prop a prefab instance (a post with a lamp
// child and a mesh) whose behaviour refers to the prop before it. Time per prop must stay flat
// as N grows (references and paths are found by index, not by search).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/content/GameContent.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneSaver.h"

namespace sawari {
namespace {

// Text of n props in a row, one metre apart along x. For n = 2, Prop 0 stands at x = 0 without a
// reference and Prop 1 at x = 1 with an orbit aimed at "Prop[0]/Lamp".
std::string PropsScene(int n) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < n; ++i) {
        text += "{\"name\": \"Prop\", \"prefab\": \"prefabs/prop.json\", \"position\": [" +
                std::to_string(i) + ", 0, 0]";
        // The first prop has none before it. Each later one names its target by index, since all
        // share the name "Prop", and the path goes on to the Lamp child that the prefab supplies.
        if (i > 0) {
            text +=
                ", \"components\": [{\"component\": \"ShowcaseOrbit\", \"target\": {\"ref\": "
                "\"Prop[" +
                std::to_string(i - 1) + "]/Lamp\"}}]";
        }
        // JSON allows no comma after the last element, so only the props before it get one.
        text += i + 1 < n ? "},\n" : "}\n";
    }
    return text + "]}\n";
}

// The temporary stream closes at the end of its statement, so the prefab is complete on disk
// before the constructor returns and a scene can ask for it.
struct PropsContent {
    PropsContent() : root(Folder()), content(root.string()) {
        std::ofstream(root / "prefabs/prop.json") << R"json({"objects": [
          {"name": "Post",
           "components": [{"component": "MeshFilter", "mesh": "builtin/cylinder(0.1, 4)"},
                          {"component": "MeshRenderer"}],
           "children": [{"name": "Lamp", "position": [0, 2.2, 0],
                         "components": [{"component": "Light", "range": 9}]}]}]})json";
    }
    // Static because it runs in the initializer list, before any member exists.
    static std::filesystem::path Folder() {
        auto dir = std::filesystem::temp_directory_path() / "sawari_scene_bench";
        std::filesystem::create_directories(dir / "prefabs");
        return dir;
    }
    // Must stay declared above content, which is constructed from it.
    std::filesystem::path root;
    GameContent content;
};

void BM_LoadProps(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = PropsScene(n);
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh content and a fresh scene each round, so nothing an earlier load left in them
        // shortens this one.
        PropsContent props;
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        SceneLoadResult r = props.content.loader.LoadText(*scene, text, "props.json");
        if (!r.ok()) state.SkipWithError(r.Report().c_str());
        state.PauseTiming();
        // Destroying n props is not part of loading, so it happens with the clock stopped.
        scene.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.counters["props"] = n;
}
BENCHMARK(BM_LoadProps)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// The same props built in code, for comparison: what the scene itself costs.
void BM_BuildPropsInCode(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // One mesh shared by every post, made outside the timed loop.
    auto mesh = Meshes::Cylinder(0.1f, 4);
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>();
        {
            // The scope closes before the clock stops, so whatever ending a build costs is
            // counted.
            Scene::BuildScope build(*scene);
            for (int i = 0; i < n; ++i) {
                GameObject& post = scene->CreateObject("Prop");
                post.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
                post.AddComponent<MeshFilter>(mesh);
                post.AddComponent<MeshRenderer>();
                GameObject& lamp = scene->CreateObject("Lamp", &post.transform());
                lamp.transform().SetLocalPosition({0, 2.2f, 0});
                lamp.AddComponent<Light>().range = 9;
            }
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BuildPropsInCode)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveProps(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PropsContent props;
    // Declared after props, so it is destroyed while the content it was loaded from still exists.
    Scene scene;
    SceneLoadResult r = props.content.loader.LoadText(scene, PropsScene(n), "props.json");
    // An error reported before the loop keeps the loop from running, so a partly loaded scene is
    // never timed.
    if (!r.ok()) state.SkipWithError(r.Report().c_str());
    for (auto _ : state) {
        SceneSaveResult saved = SaveScene(scene, props.content.registry, props.content.assets, "p");
        benchmark::DoNotOptimize(saved.text.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SaveProps)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace sawari
