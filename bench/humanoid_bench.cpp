// The humanoid's pose per frame: a walk-run blend tree with a cross-fade, and riding with both
// hands, both feet and the head on IK goals; cost and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "game/characters/HumanoidTemplate.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"

namespace sawari {
namespace {

Animator& Figure(Scene& scene) {
    GameObject& g = scene.Instantiate(HumanoidTemplate());
    AnimatorController c;
    c.AddFloat("InputMagnitude", 0.8f);
    c.AddFloat("InputHorizontal", 0.3f);
    c.AddFloat("InputVertical", 0.6f);
    AnimatorLayer& base = c.AddLayer("Base Layer");
    for (const char* m : {"Locomotion", "Riding", "GetOnMotorcycle_L_Near"}) {
        AnimationLibrary::Shared().AddState(base, m);
    }
    Animator& a = *g.GetComponent<Animator>();
    a.SetController(c);
    return a;
}

// On foot: the 1D tree between walk and run, fading into mounting and back every second.
void BM_HumanoidWalkingFrame(benchmark::State& state) {
    Scene scene;
    Animator& a = Figure(scene);
    int frame = 0;
    auto step = [&] {
        if (++frame % 60 == 0) {
            a.CrossFadeInFixedTime(frame % 120 ? "GetOnMotorcycle_L_Near" : "Locomotion", 0.25f);
        }
        scene.Frame(1.0f / 60);
    };
    for (int i = 0; i < 240; ++i) step();
    const long long before = AllocationCount();
    for (auto _ : state) step();
    ReportAllocations(state, before);
}
BENCHMARK(BM_HumanoidWalkingFrame);

// Riding: the 2D tree, four limb goals and the look-at.
void BM_HumanoidRidingFrame(benchmark::State& state) {
    Scene scene;
    Animator& a = Figure(scene);
    a.Play("Riding");
    const Vector3 goals[] = {
        {-0.2f, 0.36f, 0.1f}, {0.2f, 0.36f, 0.1f}, {-0.3f, 1.06f, 0.6f}, {0.3f, 1.06f, 0.6f}};
    for (int i = 0; i < 4; ++i) {
        a.SetIKPosition(static_cast<AvatarIKGoal>(i), goals[i]);
        a.SetIKPositionWeight(static_cast<AvatarIKGoal>(i), 1);
    }
    a.SetLookAtPosition({0, 1.5f, 5});
    a.SetLookAtWeight(1);
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60);
    const long long before = AllocationCount();
    for (auto _ : state) scene.Frame(1.0f / 60);
    ReportAllocations(state, before);
}
BENCHMARK(BM_HumanoidRidingFrame);

}  // namespace
}  // namespace sawari
