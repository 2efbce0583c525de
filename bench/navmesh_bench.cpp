// The world's navigation mesh: cutting it from the loaded world's static colliders (what an
// autoplay run pays once at start), and a long walk's path query on it (home to the dry tree in
// the jungle, about 250 m with corners round the town). Reports the mesh's tiles and polygons,
// the corners of the walk, and every malloc per query after warm-up (Detour's included), which
// should be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "MallocCounter.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"

namespace sawari {
namespace {

struct LoadedWorld {
    GameContent content;
    Scene scene;
    bool ok = false;
    LoadedWorld() {
        RegisterGameLayers();
        ok = content.loader.Load(scene, "world/world.json").ok();
        if (ok) scene.Step(1);  // terrain, roads and trees have their colliders
    }
};

LoadedWorld& World() {
    static LoadedWorld world;
    return world;
}

void BM_BuildWorldNavMesh(benchmark::State& state) {
    LoadedWorld& world = World();
    if (!world.ok) {
        state.SkipWithError("the world did not load");
        return;
    }
    int tiles = 0, polygons = 0;
    for (auto _ : state) {
        std::unique_ptr<NavMesh> nav = NavMesh::Build(world.scene);
        if (!nav) {
            state.SkipWithError("no mesh");
            return;
        }
        tiles = nav->tileCount();
        polygons = nav->polygonCount();
    }
    state.counters["tiles"] = tiles;
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildWorldNavMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What an autoplay run pays instead when the world's bake is current: the fingerprint of the
// static triangles, then the tiles read from assets/navmesh.
void BM_LoadBakedWorldNavMesh(benchmark::State& state) {
    LoadedWorld& world = World();
    if (!world.ok) {
        state.SkipWithError("the world did not load");
        return;
    }
    const std::string folder = world.content.assets.root() + "/navmesh";
    bool loaded = false;
    for (auto _ : state) {
        std::unique_ptr<NavMesh> nav = NavMesh::BuildOrLoad(world.scene, folder, false);
        loaded = nav && nav->loaded();
    }
    if (!loaded) state.SkipWithError("no current bake: run scripts/bake_navmesh.sh");
}
BENCHMARK(BM_LoadBakedWorldNavMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LongPathHomeToTheDryTree(benchmark::State& state) {
    LoadedWorld& world = World();
    std::unique_ptr<NavMesh> nav = world.ok ? NavMesh::Build(world.scene) : nullptr;
    GameObject* player = world.ok ? world.scene.Find("Player") : nullptr;
    if (!nav || !player) {
        state.SkipWithError("no world or no mesh");
        return;
    }
    const Vector3 home = player->transform().position();
    const Vector3 tree(18, 5, 166);
    std::vector<Vector3> corners;
    if (!nav->FindPath(home, tree, corners)) {
        state.SkipWithError("no path to the tree");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(nav->FindPath(home, tree, corners));
    // Counted apart from the timed loop, which the benchmark library allocates in now and then.
    constexpr int kCounted = 1000;
    const long long before = MallocCount();
    for (int i = 0; i < kCounted; ++i) benchmark::DoNotOptimize(nav->FindPath(home, tree, corners));
    const double mallocs = static_cast<double>(MallocCount() - before) / kCounted;
    state.counters["corners"] = static_cast<double>(corners.size());
    state.counters["mallocs/query"] = mallocs;
}
BENCHMARK(BM_LongPathHomeToTheDryTree)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
