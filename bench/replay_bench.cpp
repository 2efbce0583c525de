// Recording and replaying a frame's input: what a recorded or replayed run pays per frame. Both
// should allocate nothing once the names are known.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"

namespace sawari {
namespace {

// A frame of riding: the stick, the mouse, two keys and a pad button held.
InputState RidingState() {
    InputState s;
    s.SetKey("W", true);
    s.SetKey("LeftShift", true);
    s.SetButton("RB", true);
    s.SetAxis("Horizontal", 0.35f);
    s.SetAxis("Vertical", 1.0f);
    s.SetAxis("Mouse X", -0.2f);
    s.SetAxis("Mouse Y", 0.05f);
    s.acceleration = {0.1f, -0.98f, 0.02f};
    s.mousePosition = {640, 360};
    return s;
}

void BM_RecordFrame(benchmark::State& state) {
    InputRecorder recorder;
    if (!recorder.Open("/dev/null", RecordingHeader{1, "bench", "bench", 0})) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    InputState input = RidingState();
    recorder.RecordFrame(1.0f / 60.0f, input);  // the header and the line's capacity
    const long long before = AllocationCount();
    for (auto _ : state) recorder.RecordFrame(1.0f / 60.0f, input);
    ReportAllocations(state, before);
    recorder.Finish(0);
}
BENCHMARK(BM_RecordFrame);

void BM_ReplayPoll(benchmark::State& state) {
    auto recording = std::make_shared<InputRecording>();
    InputState riding = RidingState();
    for (int i = 0; i < 4096; ++i) {
        recording->BeginFrame(1.0f / 60.0f, riding.acceleration, riding.mousePosition);
        riding.ForEachHeld([&](InputKind k, std::string_view n) { recording->AddHeld(k, n); });
        riding.ForEachAxis([&](std::string_view n, float v) { recording->AddAxis(n, v); });
    }
    auto replay = std::make_unique<ReplayInput>(recording);
    InputState input;
    replay->Poll(input);  // every name known from here
    long long before = AllocationCount();
    for (auto _ : state) {
        if (replay->finished()) {
            // Rewinding is no part of a frame: neither its time nor its allocation counts.
            state.PauseTiming();
            const long long rewind = AllocationCount();
            replay = std::make_unique<ReplayInput>(recording);
            before += AllocationCount() - rewind;
            state.ResumeTiming();
        }
        input.Advance();
        replay->Poll(input);
        benchmark::DoNotOptimize(input.Axis("Vertical"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ReplayPoll);

}  // namespace
}  // namespace sawari
