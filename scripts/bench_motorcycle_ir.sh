#!/usr/bin/env bash
# Instructions per physics step of 1, 10 and 100 ridden motorcycles, measured by callgrind on
# the Release build (collects only inside Scene::Step; see BM_StepInstructions).
# Usage: scripts/bench_motorcycle_ir.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench=$build/bench/motorcycle_bench
[ -x "$bench" ] || { echo "no $bench: build the Release tree first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for bikes in 1 10 100; do
  log=$out/log.$bikes
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.$bikes" \
    "$bench" --benchmark_filter="BM_StepInstructions/$bikes/" >/dev/null 2>"$log"
  steps=$(grep -o 'steps=[0-9]*' "$log" | cut -d= -f2 | paste -sd+ | bc)
  ir=$(grep '^summary:' "$out/cg.$bikes" | awk '{print $2}')
  printf '%4d machines: %10d Ir per step (%d steps, %d Ir)\n' "$bikes" $((ir / steps)) "$steps" "$ir"
done
