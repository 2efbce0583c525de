// Recording and replaying a frame's input: what a recorded or replayed run pays per frame. Both
// should allocate nothing once the names are known.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecordingParser.h"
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
    // A regular file: the recorder writes nothing else.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("sawari_replay_bench_" + std::to_string(::getpid()) + ".rec"))
                                 .string();
    if (!recorder.Open(path, RecordingHeader{1, "bench", "bench", 0})) {
        state.SkipWithError(("cannot open " + path).c_str());
        return;
    }
    InputState input = RidingState();
    recorder.RecordFrame(1.0f / 60.0f, input);  // the header and the line's capacity
    const long long before = AllocationCount();
    for (auto _ : state) recorder.RecordFrame(1.0f / 60.0f, input);
    ReportAllocations(state, before);
    recorder.Finish(0);
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordFrame);

// Reading a recording before the run: one frame per distinct name, so the time shows how the
// name table grows (linear: ten times the names, ten times the time).
void BM_ReadRecordingOfDistinctNames(benchmark::State& state) {
    const auto names = static_cast<int>(state.range(0));
    std::string text = "sawari-input 2 version=bench seed=0 drawn=0 start=bench\n";
    for (int i = 1; i <= names; ++i) {
        text += std::to_string(i) + " 0.016666668 0,-1,0 0,0 k:Key" + std::to_string(i) + "\n";
    }
    text += "end " + std::to_string(names) + " 0000000000000000\n";
    for (auto _ : state) {
        InputRecording recording;
        RecordingError error = InputRecordingParser::Parse(text, recording);
        if (error) state.SkipWithError(error.message.c_str());
        benchmark::DoNotOptimize(recording.names().size());
    }
    state.SetComplexityN(names);
}
BENCHMARK(BM_ReadRecordingOfDistinctNames)
    ->RangeMultiplier(2)
    ->Range(10000, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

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
