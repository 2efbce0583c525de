#!/usr/bin/env bash
# Instructions per physics step of 1, 10 and 100 driven cars (each with its boarding
# assistant; the first followed by the vehicle camera), measured by callgrind on the Release
# build (collects only inside Scene::Step; see BM_CarStepInstructions).
# Usage: scripts/bench_car_ir.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench=$build/bench/car_bench
[ -x "$bench" ] || { echo "no $bench: build the Release tree first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for cars in 1 10 100; do
  log=$out/log.$cars
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.$cars" \
    "$bench" --benchmark_filter="BM_CarStepInstructions/$cars/" >/dev/null 2>"$log"
  steps=$(grep -o 'steps=[0-9]*' "$log" | cut -d= -f2 | paste -sd+ | bc)
  ir=$(grep '^summary:' "$out/cg.$cars" | awk '{print $2}')
  printf '%4d cars: %10d Ir per step (%d steps, %d Ir)\n' "$cars" $((ir / steps)) "$steps" "$ir"
done
