// A world's worth of scene: N static props (a box collider and a mesh renderer each), 50 bodies
// kept moving and 10 wheeled vehicles driving in circles. Measures a frame, a physics step,
// destroying half the props in one frame and a type lookup, at several prop counts: each must
// grow at most linearly with the props, and a steady frame allocates nothing.
// scripts/bench_world_ir.sh counts the exact instructions of the Measured* functions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchChassis.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {
namespace {

constexpr int kFramesPerIteration = 60;

long long Allocations() {
    return AllocationCount() + PhysicsWorld::BulletAllocations();
}

// Pushes its body round a circle so it never falls asleep.
class Circler final : public Behaviour {
public:
    float phase = 0;
    void FixedUpdate() override {
        if (!body_) body_ = GetComponent<Rigidbody>();
        float t = Time::fixedTime() + phase;
        body_->AddForce(Vector3(std::sin(t), 0, std::cos(t)) * 6.0f);
    }

private:
    Rigidbody* body_ = nullptr;
};

struct World {
    Scene scene;
    std::vector<GameObject*> props;
};

void Ground(Scene& scene) {
    GameObject& g = scene.CreateObject("Ground");
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize({4000, 1, 4000});
    box.SetCenter({0, -0.5f, 0});
}

// On a square grid 3 m apart, in front of (+Z) the open yard where things move.
void Props(World& w, int count, const std::shared_ptr<Mesh>& mesh) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    w.props.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject& g = w.scene.CreateObject("Prop");
        g.transform().SetPosition(
            {-0.5f * 3.0f * static_cast<float>(side) + 3.0f * static_cast<float>(i % side), 0.5f,
             10.0f + 3.0f * static_cast<float>(i / side)});
        g.AddComponent<BoxCollider>();
        g.AddComponent<MeshFilter>(mesh);
        g.AddComponent<MeshRenderer>();
        w.props.push_back(&g);
    }
}

void Movers(Scene& scene) {
    for (int i = 0; i < 50; ++i) {
        GameObject& g = scene.CreateObject("Mover");
        // 12 m apart: each rolls round its own circle of about 3 m and never meets another.
        g.transform().SetPosition({-54.0f + 12.0f * static_cast<float>(i % 10), 0.5f,
                                   -20.0f - 12.0f * static_cast<float>(i / 10)});
        g.AddComponent<SphereCollider>().SetRadius(0.5f);
        g.AddComponent<Rigidbody>().mass = 2;
        g.AddComponent<Circler>().phase = 0.7f * static_cast<float>(i);
    }
}

// The 1,000 kg four-wheel chassis with its front wheels turned: it drives in circles.
void Vehicle(Scene& scene, const Vector3& at) {
    BenchChassis(scene, "Vehicle", at, 150, 20);
}

void Build(World& w, int props) {
    w.scene.frameLength = 1.0f / 60.0f;
    static const std::shared_ptr<Mesh> mesh = Meshes::Box();
    Ground(w.scene);
    Props(w, props, mesh);
    Movers(w.scene);
    // 20 m apart, each on its own circle of about 8 m.
    for (int i = 0; i < 10; ++i) {
        Vehicle(w.scene, {-90.0f + 20.0f * static_cast<float>(i), 0.7f, -110.0f});
    }
    w.scene.Step(120);  // warm-up: things settle, every list and pool at size
}

[[gnu::noinline]] void MeasuredFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
}

[[gnu::noinline]] void MeasuredSteps(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.PhysicsStep(0.02f);
        world.AfterPhysicsStep();
    }
}

[[gnu::noinline]] void MeasuredDestroyHalf(World& w) {
    for (size_t i = 0; i < w.props.size(); i += 2) w.scene.Destroy(*w.props[i]);
    w.scene.Frame(1.0f / 60.0f);
}

[[gnu::noinline]] int MeasuredFindObjectOfType(Scene& scene, int lookups) {
    int found = 0;
    for (int i = 0; i < lookups; ++i) found += scene.FindObjectOfType<WheelCollider>() != nullptr;
    return found;
}

void PerUnit(benchmark::State& state, const char* name, long long allocations, long units) {
    state.counters[name] = benchmark::Counter(
        units ? static_cast<double>(allocations) / static_cast<double>(units) : 0.0);
}

void BM_WorldFrame(benchmark::State& state) {
    World w;
    Build(w, static_cast<int>(state.range(0)));
    long long before = Allocations();
    long frames = 0;
    for (auto _ : state) {
        MeasuredFrames(w.scene, kFramesPerIteration);
        frames += kFramesPerIteration;
    }
    long long allocations = Allocations() - before;
    PerUnit(state, "allocs/frame", allocations, frames);
    state.counters["props"] = static_cast<double>(w.props.size());
}

void BM_WorldStep(benchmark::State& state) {
    World w;
    Build(w, static_cast<int>(state.range(0)));
    PhysicsWorld& world = w.scene.System<PhysicsWorld>();
    long long before = Allocations();
    long steps = 0;
    for (auto _ : state) {
        MeasuredSteps(world, kFramesPerIteration);
        steps += kFramesPerIteration;
    }
    PerUnit(state, "allocs/step", Allocations() - before, steps);
}

void BM_WorldDestroyHalf(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>();
        Build(*w, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        MeasuredDestroyHalf(*w);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void BM_WorldFindObjectOfType(benchmark::State& state) {
    World w;
    Build(w, static_cast<int>(state.range(0)));
    int found = 0;
    for (auto _ : state) found += MeasuredFindObjectOfType(w.scene, 100);
    benchmark::DoNotOptimize(found);
}

void PropCounts(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 2000, 4000, 8000, 20000}) b->Arg(n);
}

BENCHMARK(BM_WorldFrame)->Apply(PropCounts)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldStep)->Apply(PropCounts)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldDestroyHalf)->Apply(PropCounts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFindObjectOfType)
    ->Apply(PropCounts)
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
