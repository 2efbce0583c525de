// Loading the world file: the town, jungle and coast with their terrain tiles, roads, trees,
// stage sets, cameras and UI, from reading the JSON to every component awake. Reports the
// objects built; the target is well under 2 s.
#include <benchmark/benchmark.h>

#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"

namespace sawari {
namespace {

void BM_LoadWorld(benchmark::State& state) {
    RegisterGameLayers();
    size_t objects = 0;
    for (auto _ : state) {
        GameContent content;
        Scene scene;
        SceneLoadResult r = content.loader.Load(scene, "world/world.json");
        if (!r.ok()) {
            state.SkipWithError(r.Report().c_str());
            return;
        }
        scene.Step(1);  // every component awake and the physics world built
        objects = scene.objects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace sawari
