#!/usr/bin/env bash
# Exact instruction counts of the world bench under callgrind, per prop count:
# a frame, a physics step, destroying half the props in one frame, one FindObjectOfType.
# Usage: scripts/bench_world_ir.sh [build dir (Release)] [prop counts...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 2000 4000 8000 20000)
bin="$build/bench/world_bench"
[ -x "$bin" ] || bin="$build/world_bench"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions spent inside the given function (and what it calls) in one run.
measure() {  # case count function
    local file="$out/$1-$2.cg"
    valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no \
        --toggle-collect="*$3*" "$bin" --benchmark_filter="^$1/$2/" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$file"
}

printf '%8s %14s %14s %16s %14s\n' props "Ir/frame" "Ir/step" "Ir/destroy-half" "Ir/find"
for n in "${counts[@]}"; do
    frame=$(measure BM_WorldFrame "$n" MeasuredFrames)
    step=$(measure BM_WorldStep "$n" MeasuredSteps)
    destroy=$(measure BM_WorldDestroyHalf "$n" MeasuredDestroyHalf)
    find=$(measure BM_WorldFindObjectOfType "$n" MeasuredFindObjectOfType)
    # Frames and steps: 3 iterations of 60; lookups: 10 iterations of 100.
    printf '%8d %14d %14d %16d %14d\n' "$n" $((frame / 180)) $((step / 180)) "$destroy" \
        $((find / 1000))
done
