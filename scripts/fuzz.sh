#!/usr/bin/env bash
# Builds the fuzz targets with clang + libFuzzer (ASan + UBSan) in build/fuzz and runs each for
# SECONDS (default 10) on its corpus: build/fuzz/corpus/NAME, grown from tests/fuzz/seeds/NAME.
# A crash leaves its input as build/fuzz/crash-* and fails the run.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: scene replay gltf)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(scene replay gltf); fi
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets run their seeds in the test suite only"
  exit 0
fi
build=build/fuzz
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSAWARI_SANITIZE=ON -DSAWARI_FUZZ=ON -DSAWARI_TESTS=OFF -DSAWARI_BENCH=OFF >/dev/null
fi
jobs=${SAWARI_JOBS:-$(nproc)}
names=()
for t in "${targets[@]}"; do names+=("${t}_fuzz"); done
cmake --build "$build" --parallel "$jobs" --target "${names[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: $t for ${seconds} s"
  # -rss_limit_mb: a loader that asks for more than this is as wrong as a crash. A fixed seed
  # (SAWARI_FUZZ_SEED, 0 for a new one each run) keeps a short run repeatable.
  "$build/tests/fuzz/${t}_fuzz" "$corpus" "tests/fuzz/seeds/$t" -max_total_time="$seconds" \
    -seed="${SAWARI_FUZZ_SEED:-1}" \
    -rss_limit_mb=2048 -max_len=65536 -timeout=20 -print_final_stats=0 \
    -artifact_prefix="$build/crash-$t-" 2>"$build/$t.log" || {
    echo "fuzz: $t failed; its log is $build/$t.log"
    tail -n 40 "$build/$t.log"
    exit 1
  }
  tail -n 1 "$build/$t.log"
done
