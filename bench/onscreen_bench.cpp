// The on-screen controls' share of a frame: the pointer dragging the stick around its rim.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocCounter.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/packages/onscreen/DrivingControls.h"
#include "platform/packages/onscreen/OnScreenInput.h"

namespace sawari {
namespace {

void BM_OnScreenDrag(benchmark::State& state) {
    Scene scene;
    CreateDrivingControls(scene);
    OnScreenInput& onScreen = scene.System<OnScreenInput>();
    InputState& input = scene.System<InputSystem>().channel().state;
    input.SetKey("Mouse0", true);
    input.mousePosition = {170, 170};
    onScreen.BeginFrame();  // pressed: the stick holds the pointer from here
    input.Advance();
    float angle = 0;
    onScreen.BeginFrame();
    const long long before = AllocationCount();
    for (auto _ : state) {
        angle += 0.05f;
        input.mousePosition = {170 + 90 * std::cos(angle), 170 + 90 * std::sin(angle)};
        input.Advance();
        onScreen.BeginFrame();
        benchmark::DoNotOptimize(input.Axis("Horizontal"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_OnScreenDrag);

}  // namespace
}  // namespace sawari
