// Per-step cost of the physics world: static clutter with one or many wheeled chassis, and
// many sphere sweeps. Reports heap allocations per step after warm-up (ours and Bullet's).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchChassis.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace sawari {
namespace {

// Both counts are running totals, so only the difference between two readings means anything.
long long Allocations() {
    return AllocationCount() + PhysicsWorld::BulletAllocations();
}

// The box is 1 m thick and centred at y = -0.5, which puts its top face at y = 0.
void Ground(Scene& scene) {
    GameObject& g = scene.CreateObject("Ground");
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize({2000, 1, 2000});
    box.SetCenter({0, -0.5f, 0});
}

// 200 boxes on a 20 × 10 grid, 4 m apart, behind the chassis (which drive toward +Z).
void StaticBoxes(Scene& scene) {
    for (int i = 0; i < 200; ++i) {
        GameObject& g = scene.CreateObject("Box");
        // Box 0 stands at (-40, -100) in x and z, box 199 at (36, -64). Height 2 centred at y = 1
        // rests each one on the ground.
        g.transform().SetPosition({-40.0f + 4.0f * static_cast<float>(i % 20), 1,
                                   -100 + 4.0f * static_cast<float>(i / 20)});
        g.AddComponent<BoxCollider>().SetSize({1, 2, 1});
    }
}

// The 1,000 kg four-wheel test chassis, driving forward.
void Chassis(Scene& scene, const Vector3& at) {
    BenchChassis(scene, "Chassis", at, 200);
}

// Call after the timed loop, since the total is divided by the iterations it ran.
void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/step"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void RunSteps(benchmark::State& state, int chassisCount) {
    Scene scene;
    scene.frameLength = 0.02f;
    Ground(scene);
    StaticBoxes(scene);
    for (int i = 0; i < chassisCount; ++i) {
        // Rows of 20, each 10 m further back: chassis 99 starts at z = -40, still ahead of the
        // nearest boxes at z = -64.
        Chassis(scene, {-50.0f + 6.0f * static_cast<float>(i % 20), 0.7f,
                        -10.0f * static_cast<float>(i / 20)});
    }
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    for (int i = 0; i < 100; ++i) scene.Step();  // warm-up: settle, fill Bullet's pools
    long long before = Allocations();
    for (auto _ : state) {
        // Stepping the world directly keeps the rest of Scene::Step out of the timing.
        world.PhysicsStep(0.02f);
        world.AfterPhysicsStep();
    }
    Report(state, Allocations() - before);
}

void BM_StepWith200BoxesAndOneChassis(benchmark::State& state) {
    RunSteps(state, 1);
}
void BM_StepWith200BoxesAnd100Chassis(benchmark::State& state) {
    RunSteps(state, 100);
}

void BM_ThousandSphereSweepsPerStep(benchmark::State& state) {
    Scene scene;
    Ground(scene);
    StaticBoxes(scene);
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    scene.Step();
    std::array<RaycastHit, 8> hits;
    // Untimed sweeps first, so that allocations made on first use are not counted.
    for (int i = 0; i < 10; ++i) {
        world.SphereCastNonAlloc({0, 1, -110}, 0.3f, {0, 0, 1}, hits, 60, ~0,
                                 QueryTriggerInteraction::UseGlobal);
    }
    long long before = Allocations();
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // Origins run from x = -40 to 39.92, across all 20 columns. From z = -110, 60 m
            // reaches z = -50, past the last row. A sweep along a column's centre line meets ten
            // boxes, more than the eight places in `hits`.
            Vector3 origin{-40.0f + 0.08f * static_cast<float>(i), 1, -110};
            found += world.SphereCastNonAlloc(origin, 0.3f, {0, 0, 1}, hits, 60, ~0,
                                              QueryTriggerInteraction::UseGlobal);
        }
    }
    benchmark::DoNotOptimize(found);
    // One iteration is a thousand sweeps, so "allocs/step" here is per thousand.
    Report(state, Allocations() - before);
}

BENCHMARK(BM_StepWith200BoxesAndOneChassis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepWith200BoxesAnd100Chassis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandSphereSweepsPerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
