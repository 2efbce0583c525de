// The per-frame work of sound, particles and tyre marks, with heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "game/content/SharedPrefabs.h"
#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "riding/effects/qvParticleEmitter.h"
#include "riding/effects/qvSkidmark.h"
#include "riding/motorcycle/qvEngineSound.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "riding/motorcycle/qvMotorcycleInput.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {
namespace {

// Six engine-like looping sources mixed into 1/60 s of 48 kHz stereo.
void BM_MixSixLoops(benchmark::State& state) {
    Scene scene;
    const AudioClips& clips = AudioClips::Shared();
    for (int i = 0; i < 6; ++i) {
        auto& s = scene.CreateObject("source").AddComponent<AudioSource>();
        s.clip = clips.engineMid;
        s.loop = true;
        s.pitch = 0.8f + 0.1f * i;
    }
    AudioSystem& audio = scene.System<AudioSystem>();
    audio.AttachDevice(true);
    std::vector<float> out(800 * 2);
    audio.Mix(out.data(), 800, 48000, 2);
    const long long before = AllocationCount();
    for (auto _ : state) {
        audio.Mix(out.data(), 800, 48000, 2);
        benchmark::DoNotOptimize(out.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_MixSixLoops);

// A smoke system at its steady population.
void BM_ParticleSimulate(benchmark::State& state) {
    Scene scene;
    auto& ps = scene.CreateObject("smoke").AddComponent<ParticleSystem>();
    ps.emission.rateOverTimeMultiplier = 200;
    ps.main.startLifetime = 2.0f;
    ps.main.gravityModifier = 0.1f;
    for (int i = 0; i < 180; ++i) ps.Simulate(1.0f / 60);
    const long long before = AllocationCount();
    for (auto _ : state) ps.Simulate(1.0f / 60);
    state.counters["particles"] = ps.particleCount();
    ReportAllocations(state, before);
}
BENCHMARK(BM_ParticleSimulate);

// One wheel laying a strip into a full ring.
void BM_AddSkidMark(benchmark::State& state) {
    Scene scene;
    auto& mark = scene.CreateObject("marks").AddComponent<qvSkidmark>();
    int last = -1;
    float z = 0;
    for (int i = 0; i < 2048; ++i) last = mark.AddSkidMark({0, 0, z += 0.3f}, {0, 1, 0}, 1, last);
    const long long before = AllocationCount();
    for (auto _ : state) last = mark.AddSkidMark({0, 0, z += 0.3f}, {0, 1, 0}, 1, last);
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddSkidMark);

// One wheel's strip growing every frame in a full ring, with the mesh rebuilt after each point.
void BM_SkidMarkRebuild(benchmark::State& state) {
    Scene scene;
    GameObject& g = scene.CreateObject("marks");
    g.AddComponent<MeshFilter>();
    auto& mark = g.AddComponent<qvSkidmark>();
    int last = -1;
    float z = 0;
    for (int i = 0; i < 2048; ++i) last = mark.AddSkidMark({0, 0, z += 0.3f}, {0, 1, 0}, 1, last);
    mark.RebuildMesh();
    const long long before = AllocationCount();
    for (auto _ : state) {
        last = mark.AddSkidMark({0, 0, z += 0.3f}, {0, 1, 0}, 1, last);
        mark.RebuildMesh();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SkidMarkRebuild);

// The wheel's slip smoke: rates and a burst scaled every physics step.
void BM_EmitMultiply(benchmark::State& state) {
    Scene scene;
    GameObject& g = scene.CreateObject("smoke");
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.emission.rateOverTimeMultiplier = 20;
    ps.emission.bursts.push_back({});
    auto& emitter = g.AddComponent<qvParticleEmitter>();
    emitter.EmitMultiply(1);  // the particle pool is made on first use
    float m = 0;
    const long long before = AllocationCount();
    for (auto _ : state) {
        emitter.EmitMultiply(m = m < 1 ? m + 0.01f : 0);
        ps.Simulate(1.0f / 50);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_EmitMultiply);

// The engine loops re-mixed from the RPM every physics step.
void BM_EngineSoundUpdate(benchmark::State& state) {
    Scene scene;
    GameObject& bike = scene.CreateObject("bike");
    auto& sound = bike.AddComponent<qvEngineSound>();
    for (Ref<AudioSource>* slot : {&sound.idleAudioSource, &sound.lowAudioSource,
                                   &sound.midAudioSource, &sound.highAudioSource})
        *slot = &scene.CreateObject("loop").AddComponent<AudioSource>();
    float rpm = 0;
    const long long before = AllocationCount();
    for (auto _ : state) sound.UpdateSound(rpm = rpm < 1 ? rpm + 0.01f : 0, false);
    ReportAllocations(state, before);
}
BENCHMARK(BM_EngineSoundUpdate);

// Rides with the throttle open, boosting every other second.
class BenchRider final : public qvMotorcycleRider {
public:
    Ref<qvMotorcycleInput> bike;
    int frame = 0;
    void Start() override {
        riderState = MotorcycleRiderState::Riding;
        if (bike && bike->vc) bike->vc->EnterActionState(this);
    }
    void FixedUpdate() override {
        if (bike) bike->MoveInput({0.1f, 0, 1});
    }
    void Update() override {
        if (bike && bike->vc) bike->vc->boostInput = (++frame / 120) % 2 == 1;
    }
    void ExitEntry(bool) override { riderState = MotorcycleRiderState::OnFoot; }
    void ExitActionState(bool) override {}
};

// The ridden motorcycle's drawn frame: lights, exhaust, dust, boost flame, bursts and the
// explosion chain, once every pool has grown to its steady size.
void BM_MotorcycleEffectsFrame(benchmark::State& state) {
    Scene scene;
    scene.rendering = true;  // the visual updates run as in a window, without drawing
    MotorcycleGrounds grounds = MakeMotorcycleGrounds();
    CreateGroundPatch(scene, "Asphalt", grounds.asphalt, {0, -0.5f, 0}, {4000, 1, 4000});
    GameObject& bike =
        scene.Instantiate(MotorcycleTemplate(grounds.data), {0, 0.05f, 0}, Quat::identity);
    scene.CreateObject("Rider").AddComponent<BenchRider>().bike =
        bike.GetComponent<qvMotorcycleInput>();
    for (int i = 0; i < 1200; ++i) scene.Step();
    const long long before = AllocationCount();
    for (auto _ : state) scene.Step();
    ReportAllocations(state, before);
}
BENCHMARK(BM_MotorcycleEffectsFrame)->Iterations(600);

}  // namespace
}  // namespace sawari
