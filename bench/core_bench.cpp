// One frame of a busy scene: 1,000 objects with one small component each, 1,000 routines
// waiting on seconds, frames and the physics step, and 100 repeating delayed calls. Reports the
// heap allocations per frame after warm-up, which must be zero.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "platform/core/Scene.h"

namespace sawari {
namespace {

class Drifter final : public Behaviour {
public:
    float speed = 1.0f;  // m/s
    void Update() override { transform().Translate(Vec3::forward * (speed * Time::deltaTime())); }
};

class Sleeper final : public Behaviour {
public:
    int kind = 0;
    long wakes = 0;
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
        for (;;) {
            switch (kind % 3) {
                case 0:
                    co_await WaitForSeconds{0.5f};
                    break;
                case 1:
                    co_await NextFrame{};
                    break;
                default:
                    co_await WaitForFixedUpdate{};
                    break;
            }
            ++wakes;
        }
    }
};

// Delayed calls by name on a repeat: the due ones run every frame.
class Ticker final : public Behaviour {
public:
    long ticks = 0;
    Ticker() {
        RegisterCall("Tick", [this] { ++ticks; });
    }
    void Start() override { InvokeRepeating("Tick", 0.0f, 0.05f); }
};

void BM_CoreFrame(benchmark::State& state) {
    Scene scene;
    {
        Scene::BuildScope build(scene);
        for (int i = 0; i < 1000; ++i) {
            GameObject& g = scene.CreateObject("drifter");
            g.AddComponent<Drifter>().speed = 0.001f * static_cast<float>(i);
        }
        GameObject& holder = scene.CreateObject("sleepers");
        for (int i = 0; i < 1000; ++i) holder.AddComponent<Sleeper>().kind = i;
        GameObject& clocks = scene.CreateObject("tickers");
        for (int i = 0; i < 100; ++i) clocks.AddComponent<Ticker>();
    }
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);  // warm-up: every vector at size

    long long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        scene.Frame(1.0f / 60.0f);
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / frames : 0.0);
    state.counters["routines"] = static_cast<double>(scene.routines().Count());
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawari
