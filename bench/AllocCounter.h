#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

// Heap allocations made through operator new since the program started.
long long AllocationCount();

// Allocations per iteration since `before`, as the "allocs/iter" counter.
inline void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/iter"] =
        double(AllocationCount() - before) / double(std::max<int64_t>(state.iterations(), 1));
}
