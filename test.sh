#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer and runs every test; with
# no arguments the fuzz targets also run for a few seconds each (clang + libFuzzer).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
build=build/asan
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
# In CI a warning fails the build.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DSAWARI_SANITIZE=ON \
    -DSAWARI_WERROR=$werror
elif [ "$werror" = ON ]; then
  cmake "$build" -DSAWARI_WERROR=ON >/dev/null
fi
jobs=${SAWARI_JOBS:-$(nproc)}
cmake --build "$build" --parallel "$jobs"
# The leak check's walk of the dynamic TLS of libraries loaded at run time (the GL driver's) can
# fault at exit; the leak check itself stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@"
# The whole suite also runs each fuzz target briefly under libFuzzer (scripts/fuzz.sh).
if [ $# -eq 0 ]; then bash scripts/fuzz.sh "${SAWARI_FUZZ_SECONDS:-10}"; fi
