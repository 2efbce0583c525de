// The game's own world, headless: a frame of the idle town (the player standing at the start),
// the same with the town's and the coast's props repeated 2, 4 and 8 times, a frame of the
// scripted player's whole errand chain, and the time from nothing to the first frame.
// Instructions come from callgrind (scripts/bench_game_world_ir.sh: collection runs only around
// the measured frames); mallocs count every malloc of the measured frames, Bullet's included.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "MallocCounter.h"
#include "game/app/AutoplayRun.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/ErrandPlan.h"
#include "game/content/GameContent.h"
#include "game/world/Layers.h"
#include "platform/assets/AssetCache.h"
#include "platform/core/Scene.h"
#include "platform/services/Random.h"

namespace sawari {
namespace {

constexpr const char* kWorld = "world/world.json";
constexpr float kFrame = 1.0f / 60.0f;

// The world file with the children of its prop groups repeated `times` times, each copy a
// little apart so no two coincide; the file itself for 1.
std::string WorldWithProps(int times) {
    if (times <= 1) return kWorld;
    const std::filesystem::path source =
        std::filesystem::path(AssetCache::FindAssetsFolder()) / kWorld;
    nlohmann::json world = nlohmann::json::parse(std::ifstream(source));
    for (auto& object : world["objects"]) {
        const std::string name = object.value("name", "");
        if (name != "Town" && name != "Coast" && name != "Showroom" && name != "Godown") continue;
        nlohmann::json children = nlohmann::json::array();
        for (int copy = 0; copy < times; ++copy) {
            for (nlohmann::json child : object["children"]) {
                if (copy > 0 && child.contains("position")) {
                    child["position"][0] = child["position"][0].get<float>() + 0.37f * copy;
                    child["name"] = child.value("name", "") + " copy " + std::to_string(copy);
                }
                children.push_back(std::move(child));
            }
        }
        object["children"] = std::move(children);
    }
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("sawari-world-x" + std::to_string(times) + ".json");
    std::ofstream(out) << world.dump();
    return out.string();
}

std::unique_ptr<Scene> LoadWorld(const std::string& file) {
    RegisterGameLayers();
    Random::InitState(7);
    auto scene = std::make_unique<Scene>();
    GameContent content;
    SceneLoadResult r = content.loader.Load(*scene, file);
    if (!r.ok()) {
        std::fprintf(stderr, "%s", r.Report().c_str());
        return nullptr;
    }
    return scene;
}

[[gnu::noinline]] void MeasuredFrame(Scene& scene) {
    CALLGRIND_TOGGLE_COLLECT;
    scene.Frame(kFrame);
    CALLGRIND_TOGGLE_COLLECT;
}

void Report(benchmark::State& state, long long frames, long long mallocs, const char* what) {
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mallocs_per_frame"] =
        frames ? static_cast<double>(mallocs) / static_cast<double>(frames) : 0.0;
    if (RUNNING_ON_VALGRIND) std::fprintf(stderr, "collected %s frames=%lld\n", what, frames);
}

// range(0): how many times the props are repeated. Ten seconds settle the world first.
void BM_IdleWorldFrame(benchmark::State& state) {
    auto scene = LoadWorld(WorldWithProps(static_cast<int>(state.range(0))));
    if (!scene) return state.SkipWithError("the world did not load");
    for (int i = 0; i < 600; ++i) scene->Frame(kFrame);
    long long frames = 0, mallocs = 0;
    for (auto _ : state) {
        long long before = MallocCount();
        MeasuredFrame(*scene);
        mallocs += MallocCount() - before;
        ++frames;
    }
    Report(state, frames, mallocs, "idle");
}
BENCHMARK(BM_IdleWorldFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The whole chain, seed 7, as `--headless --autoplay` plays it: every frame after the first
// second is measured, mallocs too (the steady state allocates nothing).
void BM_AutoplayWorldFrame(benchmark::State& state) {
    GameContent content;
    ErrandPlan plan = LoadErrandPlan(content.loader, kErrandPlanFile);
    if (!plan.ok()) return state.SkipWithError("the autoplay plan did not load");
    for (auto _ : state) {
        auto scene = LoadWorld(kWorld);
        if (!scene) return state.SkipWithError("the world did not load");
        Autoplay& autoplay = InstallAutoplay(*scene, plan.steps);
        Ref<Autoplay> watch = &autoplay;
        for (int i = 0; i < 60; ++i) scene->Frame(kFrame);
        long long frames = 0, mallocs = 0, allocating = 0;
        while (watch && watch->outcome() == AutoplayOutcome::Playing &&
               scene->clock().time < autoplay.timeLimit) {
            long long before = MallocCount();
            MeasuredFrame(*scene);
            const long long made = MallocCount() - before;
            mallocs += made;
            allocating += made > 0;
            ++frames;
        }
        state.counters["finished"] = watch && watch->outcome() == AutoplayOutcome::Finished;
        // Frames that allocated at all: the chain's events (a stage's sets shown, a fresh
        // navigation mesh), not the steady frames between them.
        state.counters["frames_allocating"] = static_cast<double>(allocating);
        Report(state, frames, mallocs, "autoplay");
    }
}
BENCHMARK(BM_AutoplayWorldFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the first frame done: the world file read, every component awake, one frame.
void BM_LoadToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto scene = LoadWorld(kWorld);
        if (!scene) return state.SkipWithError("the world did not load");
        scene->Frame(kFrame);
    }
}
// Alone in its process (--benchmark_filter) the figure includes what is made once per process.
BENCHMARK(BM_LoadToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace sawari
