#!/bin/sh
# Compiles one-line files against a target's include folder (build/include/<target>): an include
# a layer may use is found, one that points up or sideways is not.
# Usage: include_layers_check.sh CXX INCLUDE_ROOT WORK_DIR
cxx=$1
root=$2
work=$3
mkdir -p "$work"
failures=0

# target | header | found or refused
while IFS='|' read -r target header expect; do
    [ -z "$target" ] && continue
    # A target without an include folder would refuse everything and pass every "refused" row.
    if [ ! -d "$root/$target" ]; then
        echo "FAIL: $target has no include folder in $root"
        failures=$((failures + 1))
        continue
    fi
    printf '#include "%s"\n' "$header" >"$work/probe.cpp"
    if "$cxx" -std=c++20 -E -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL \
        -I"$root/$target" "$work/probe.cpp" -o /dev/null 2>"$work/err.txt"; then
        got=found
    elif grep -q "$header: No such file" "$work/err.txt"; then
        got=refused
    else
        got=broken
    fi
    if [ "$got" != "$expect" ]; then
        echo "FAIL: $target including $header: expected $expect, got $got"
        sed 's/^/  /' "$work/err.txt" | head -5
        failures=$((failures + 1))
    fi
done <<'CASES'
platform_core|platform/math/Math.h|found
platform_core|game/app/App.h|refused
platform_core|platform/render/Camera.h|refused
platform_physics|platform/core/Scene.h|found
platform_physics|platform/input/Input.h|refused
platform_render|platform/ui/Text.h|found
platform_render|platform/scene/SceneLoader.h|refused
platform_scene|platform/assets/AssetCache.h|found
platform_assets|platform/scene/SceneLoader.h|refused
platform_fade|platform/packages/ocean/Ocean.h|refused
platform_car|platform/render/RenderSystem.h|found
platform_car|platform/render/gl/GlProgram.h|refused
platform_car|platform/physics/bullet/WorldImpl.h|refused
platform_app|platform/packages/character/Inventory.h|refused
riding_common|riding/effects/qvSkidmark.h|refused
riding_motorcycle|riding/effects/qvSkidmark.h|found
riding_motorcycle|riding/rider/qvMotorcycleRider.h|refused
riding_character|riding/rider/qvMotorcycleRider.h|refused
riding_character|riding/boarding/qvVehicleRider.h|refused
riding_rider|riding/motorcycle/qvMotorcycle.h|found
riding_rider|riding/boarding/qvVehicleRider.h|refused
riding_boarding|riding/rider/qvMotorcycleRider.h|found
watercraft|riding/motorcycle/qvMotorcycle.h|refused
mission|game/content/GameContent.h|refused
game_world|mission/MissionMangerScript.h|found
game_world|game/vehicles/CarTemplate.h|refused
game_world|game/characters/CharacterTemplate.h|refused
game_world|game/content/GameContent.h|refused
game_world|game/app/App.h|refused
game_vehicles|game/world/Layers.h|found
game_vehicles|game/characters/CharacterTemplate.h|refused
game_vehicles|game/content/GameContent.h|refused
game_vehicles|game/sandboxes/StreetScene.h|refused
game_characters|game/world/Layers.h|found
game_characters|game/vehicles/CarTemplate.h|refused
game_characters|game/content/GameContent.h|refused
game_autoplay|game/world/Road.h|found
game_autoplay|game/vehicles/MotorcycleTemplate.h|found
game_autoplay|game/content/GameContent.h|refused
game_content|game/autoplay/Autoplay.h|found
game_content|game/vehicles/CarTemplate.h|found
game_content|game/sandboxes/StreetScene.h|refused
game_content|game/app/App.h|refused
game_sandboxes|game/content/SharedPrefabs.h|found
game_sandboxes|game/app/App.h|refused
game_app|game/sandboxes/StreetScene.h|refused
game_app|game/content/Sandboxes.h|found
CASES

if [ "$failures" -gt 0 ]; then
    echo "$failures include case(s) wrong"
    exit 1
fi
echo "every layer finds what it may use and nothing else"
