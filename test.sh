#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer and runs every test.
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
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@"
