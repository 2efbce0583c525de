// Cost of ridden motorcycles per physics step: time, instructions (under callgrind, see
// scripts/bench_motorcycle_ir.sh) and heap allocations per step after warm-up.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "MallocCounter.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {
namespace {

enum class Ride { Straight, Weave, Skid };

// Full throttle; Weave swings the steering ±30 % every 1.5 s; Skid pulls the brake with the
// rear wheel held for half of every 1.5 s, so the tyres mark the ground and the skid meshes
// are rebuilt.
class BenchRider final : public qvMotorcycleRider {
public:
    Ref<qvMotorcycleInput> bike;
    Ride ride = Ride::Straight;
    void FixedUpdate() override {
        if (!bike) return;
        bool firstHalf = (Time::frameCount() / 90) % 2 == 0;
        Vector3 stick{0, 0, 1};
        if (ride == Ride::Weave) stick.x = firstHalf ? 0.3f : -0.3f;
        if (ride == Ride::Skid && !firstHalf) stick.z = -1;
        bike->MoveInput(stick);
        bike->ExternalHandBrakeInput(ride == Ride::Skid && !firstHalf);
    }
    void ExitEntry(bool) override {}
    void ExitActionState(bool) override {}
};

struct Track {
    Scene scene;
    std::vector<qvMotorcycle*> bikes;
};

std::unique_ptr<Track> MakeTrack(int count, Ride ride) {
    auto t = std::make_unique<Track>();
    Scene& scene = t->scene;
    scene.MakeCurrent();
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    {
        Scene::BuildScope build(scene);
        // Room for the longest run a benchmark makes, a minute at up to 50 km/h.
        CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {2000, 1, 2000});
        for (int i = 0; i < count; ++i) {
            Vector3 at{static_cast<float>(i % 10) * 6.0f, 0.02f, static_cast<float>(i / 10) * 8.0f};
            GameObject& root =
                scene.Instantiate(MotorcycleTemplate(grounds.data), at, Quat::identity);
            auto& rider = scene.CreateObject("Rider").AddComponent<BenchRider>();
            rider.bike = root.GetComponent<qvMotorcycleInput>();
            rider.ride = ride;
            rider.riderState = MotorcycleRiderState::Riding;
            t->bikes.push_back(root.GetComponent<qvMotorcycle>());
        }
    }
    scene.frameLength = Time::fixedDeltaTime();  // one physics step per frame
    scene.Step();
    for (int i = 0; i < count; ++i) {
        auto* rider = scene.FindObjectsOfType<BenchRider>()[static_cast<size_t>(i)];
        t->bikes[static_cast<size_t>(i)]->EnterActionState(rider);
    }
    scene.Simulate(4.0f);  // engines started and up to speed
    return t;
}

// range(0): motorcycles; range(1): the ride (0 straight, 1 weave, 2 skid). Only the skid ride
// rebuilds skid meshes, whose buffers still grow (geometrically) until each strip's ring of
// marks is full. allocs_per_step counts operator new; mallocs_per_step every malloc, Bullet's
// included.
void BM_RiddenMotorcycles(benchmark::State& state) {
    auto track = MakeTrack(static_cast<int>(state.range(0)), static_cast<Ride>(state.range(1)));
    long long allocations = 0, mallocs = 0;
    long long steps = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        long long mallocsBefore = MallocCount();
        track->scene.Step();
        mallocs += MallocCount() - mallocsBefore;
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["mallocs_per_step"] = static_cast<double>(mallocs) / static_cast<double>(steps);
    state.counters["bikes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RiddenMotorcycles)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({100, 2})
    ->Iterations(3000)  // a minute of riding: no machine reaches the ground's edge
    ->Unit(benchmark::kMicrosecond);

// A fixed number of straight-ride steps with callgrind collecting only inside Scene::Step, so
// the instruction count of a run divided by `steps` is the cost of one step. Outside valgrind
// it is one more timing.
void BM_StepInstructions(benchmark::State& state) {
    auto track = MakeTrack(static_cast<int>(state.range(0)), Ride::Straight);
    long long steps = 0;
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        track->scene.Step();
        CALLGRIND_TOGGLE_COLLECT;
        ++steps;
    }
    if (RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "collected bikes=%lld steps=%lld\n",
                     static_cast<long long>(state.range(0)), steps);
    }
    state.counters["bikes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StepInstructions)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
