#!/usr/bin/env bash
# Fails when a source folder includes from a layer above it, or when game code includes a
# third-party header of the engine's libraries. The layers, lowest first, are in README.md.
set -uo pipefail
cd "$(dirname "$0")/.."

# folder -> the include prefixes it may use (its own folder is always allowed)
allowed_for() {
    local engine_low="platform/core platform/math"
    case "$1" in
        platform/core | platform/math) echo "$engine_low" ;;
        platform/animation | platform/physics | platform/audio | platform/input | platform/services)
            echo "$engine_low" ;;
        platform/ui) echo "$engine_low platform/input" ;;
        platform/navigation) echo "$engine_low platform/physics" ;;
        platform/render) echo "$engine_low platform/input platform/ui platform/animation" ;;
        platform/assets)
            echo "$engine_low platform/input platform/ui platform/animation platform/physics" \
                 "platform/audio platform/render platform/services" ;;
        platform/scene | platform/terrain)
            echo "$engine_low platform/input platform/ui platform/animation platform/physics" \
                 "platform/audio platform/render platform/services platform/scene platform/assets" ;;
        platform/packages/*)
            echo "$engine_low platform/input platform/ui platform/animation platform/physics" \
                 "platform/audio platform/render platform/services platform/scene platform/assets" \
                 "platform/terrain platform/packages" ;;
        platform/app) echo "platform" ;;
        riding/common) echo "platform riding/common" ;;
        riding/effects) echo "platform riding/common" ;;
        riding/*) echo "platform riding" ;;
        watercraft) echo "platform riding/common" ;;
        mission) echo "platform riding watercraft" ;;
        game) echo "platform riding mission watercraft game" ;;
        *) echo "" ;;
    esac
}

# The layer a file belongs to: the engine's packages and game's riding folders one level deeper.
layer_of() {
    local rel="${1#src/}" a b c d
    IFS=/ read -r a b c d <<<"$rel"
    case "$a/$b" in
        platform/packages) [ -n "$d" ] && layer="$a/$b/$c" || layer="$a/$b" ;;
        platform/* | riding/*) layer="$a/$b" ;;
        *) layer="$a" ;;
    esac
}

third_party='^#include <(bt[A-Z]|Bullet|LinearMath|SDL|GL/|epoxy/|EGL/|curl/|nlohmann/|tiny_gltf|stb_|glm/|Recast|Detour|recastnavigation/|meshoptimizer)'
failures=0
declare -A allowed_cache
while IFS= read -r hit; do
    file="${hit%%:*}"
    line="${hit#*:}"
    layer_of "$file"
    if [ -z "${allowed_cache[$layer]+x}" ]; then allowed_cache[$layer]="$layer $(allowed_for "$layer")"; fi
    if [[ "$line" == '#include "'* ]]; then
        target="${line#\#include \"}"
        target="${target%%\"*}"
        ok=0
        for prefix in ${allowed_cache[$layer]}; do
            case "$target" in "$prefix"/*) ok=1; break ;; esac
        done
        if [ $ok -eq 0 ]; then
            echo "layers: $file includes \"$target\" from a layer above $layer"
            failures=$((failures + 1))
        fi
    elif [[ "$layer" != platform/* ]]; then
        echo "layers: $file includes an engine library header: $line"
        failures=$((failures + 1))
    fi
done < <(grep -rHE --include='*.h' --include='*.cpp' \
             -e '^#include "(platform|riding|mission|watercraft|game)/' -e "$third_party" src | sort)

if [ $failures -gt 0 ]; then
    echo "layers: $failures include(s) point the wrong way"
    exit 1
fi
echo "layers: every include points down"
