#!/usr/bin/env bash
# Builds the game in Release and runs it; any arguments go to sawari (try --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
build=build/release
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "${SAWARI_JOBS:-$(nproc)}" --target sawari >&2
exec "$build/sawari" "$@"
