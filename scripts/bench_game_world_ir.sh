#!/usr/bin/env bash
# Instructions per frame of the game's world headless, by callgrind on the Release build: the
# idle town with its props repeated 1, 2, 4 and 8 times, and the scripted player's whole chain
# (seed 7); then the time to the first frame, each in a fresh process.
# Usage: scripts/bench_game_world_ir.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench=$build/bench/game_world_bench
[ -x "$bench" ] || { echo "no $bench: build the Release tree first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
measure() {  # name filter
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.$1" \
    "$bench" --benchmark_filter="$2" >"$out/out.$1" 2>"$out/log.$1"
  frames=$(grep -o 'frames=[0-9]*' "$out/log.$1" | cut -d= -f2 | paste -sd+ | bc)
  ir=$(grep '^summary:' "$out/cg.$1" | awk '{print $2}')
  mallocs=$(grep -o 'mallocs_per_frame=[0-9.]*[mk]*' "$out/out.$1" | cut -d= -f2)
  printf '%-22s %10d Ir per frame (%d frames), mallocs per frame %s\n' "$1" $((ir / frames)) \
    "$frames" "$mallocs"
}
for times in 1 2 4 8; do measure "idle, props x$times" "BM_IdleWorldFrame/$times/"; done
measure "autoplay" "BM_AutoplayWorldFrame"
for i in 1 2 3; do
  "$bench" --benchmark_filter=BM_LoadToFirstFrame 2>/dev/null | awk '/^BM_/ {print "load to first frame:", $2, $3}'
done
