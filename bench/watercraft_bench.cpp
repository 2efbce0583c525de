// Cost of the ocean's height query, and of a boat and ten crates floating on the waves per
// physics step (buoyancy, drive and Bullet), with heap allocations per step after warm-up
// (ours and Bullet's), which should be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/BoatTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Random.h"

namespace sawari {
namespace {

long long Allocations() {
    return AllocationCount() + PhysicsWorld::BulletAllocations();
}

// 1,000 queries a round over a 200 m square, at the default four waves.
void BM_WaterHeightQueries(benchmark::State& state) {
    Scene scene;
    Ocean& ocean = scene.CreateObject("Ocean").AddComponent<Ocean>();
    scene.Step(30);
    long long before = Allocations();
    float sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            float x = static_cast<float>(i % 40) * 5.0f - 100.0f;
            float z = static_cast<float>(i / 40) * 8.0f - 100.0f;
            sum += ocean.GetWaterHeight(x, z);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocs/round"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WaterHeightQueries)->Unit(benchmark::kMicrosecond);

// The boat at full tilt in a turn among ten crates, a sea floor under them.
void BM_BoatAndTenCratesStep(benchmark::State& state) {
    Random::InitState(1);
    Scene scene;
    scene.MakeCurrent();
    scene.frameLength = Time::fixedDeltaTime();  // one physics step per frame
    {
        Scene::BuildScope build(scene);
        GameObject& floor = scene.CreateObject("SeaFloor");
        floor.transform().SetPosition({0, -12.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({1000, 1, 1000});
        scene.CreateObject("Ocean").AddComponent<Ocean>();
        scene.Instantiate(BoatTemplate(), {0, 0, 0}, Quat::identity);
        for (int i = 0; i < 10; ++i) {
            Vector3 at{static_cast<float>(i % 5) * 6.0f - 12.0f, 0,
                       static_cast<float>(i / 5) * 6.0f + 8.0f};
            scene.Instantiate(CrateTemplate(), at, Quat::identity);
        }
    }
    Input::Script().SetAcceleration({0, -1, 0});
    scene.Step();  // calibrated level
    Input::Script().SetAcceleration({0.3f, -1.6f, 0});
    scene.Simulate(30);  // warm-up: a few circles among the crates, Bullet's pools filled
    long long before = Allocations();
    long long ours = AllocationCount();
    for (auto _ : state) scene.Step();
    const double steps = static_cast<double>(state.iterations());
    // Bullet's own (new pairs and contact manifolds as the boat meets crates) come apart.
    long long game = AllocationCount() - ours;
    state.counters["allocs/step"] = static_cast<double>(Allocations() - before) / steps;
    state.counters["game_allocs/step"] = static_cast<double>(game) / steps;
    Input::Script().SetAcceleration({0, -1, 0});
}
BENCHMARK(BM_BoatAndTenCratesStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
