#!/usr/bin/env bash
# What the include folders of the build cannot refuse (cmake/SawariLayers.cmake gives every
# target only the folders it may use): an include found relative to the including file, which
# the compiler tries before any include folder, and a library header of the engine in code
# above the engine. Run by the build before anything compiles; also on its own.
set -uo pipefail
cd "$(dirname "$0")/.."

third_party='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(bt[A-Z]|Bullet|LinearMath|SDL|GL/|epoxy/|EGL/|curl/|nlohmann/|tiny_gltf|stb_|glm/|Recast|Detour|recastnavigation/|meshoptimizer)'
failures=0
while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest#*:}"
    if [[ "$line" == '#include "'* ]]; then
        target="${line#\#include \"}"
        target="${target%%\"*}"
        # Written from src/, so that only the target's include folder can resolve it.
        case "$target" in
            platform/* | riding/* | mission/* | watercraft/* | game/*)
                case "$target" in
                    *../* | */./*)
                        echo "layers: ${file}:${rest%%:*} includes \"$target\" through a relative path"
                        failures=$((failures + 1)) ;;
                esac ;;
            *)
                echo "layers: ${file}:${rest%%:*} includes \"$target\", not a path from src/"
                failures=$((failures + 1)) ;;
        esac
    elif [[ "$file" != src/platform/* ]]; then
        echo "layers: ${file}:${rest%%:*} includes an engine library header: $line"
        failures=$((failures + 1))
    fi
done < <(grep -rHnE --include='*.h' --include='*.cpp' -e '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
             -e "$third_party" src | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*/:#include /' | sort)

if [ $failures -gt 0 ]; then
    echo "layers: $failures include(s) the include folders cannot check"
    exit 1
fi
echo "layers: every include is written from src/ and no library header is used above the engine"
