#!/bin/sh
# The build's layer check refuses what the include folders cannot see: an include relative to
# the including file and a library header above the engine. Each case is one file added to a
# copy of src/ (the real tree must pass as it is).
# Usage: layer_script_check.sh SOURCE_DIR WORK_DIR
source=$1
work=$2
failures=0
rm -rf "$work" && mkdir -p "$work/scripts"
cp "$source/scripts/check-layers.sh" "$work/scripts/"
cp -r "$source/src" "$work/src"
if ! bash "$work/scripts/check-layers.sh" >"$work/out.txt"; then
    echo "FAIL: the tree as it is does not pass"; cat "$work/out.txt"; exit 1
fi

# file | its one line | passes or refused
while IFS='|' read -r file line expect; do
    [ -z "$file" ] && continue
    printf '%s\n' "$line" >"$work/src/$file"
    if bash "$work/scripts/check-layers.sh" >"$work/out.txt"; then got=passes; else got=refused; fi
    rm "$work/src/$file"
    if [ "$got" != "$expect" ]; then
        echo "FAIL: $file with '$line': expected $expect, got $got"; cat "$work/out.txt"
        failures=$((failures + 1))
    fi
done <<'CASES'
platform/core/Probe.cpp|#include "platform/core/Scene.h"|passes
platform/core/Probe.cpp|#include "../../game/app/App.h"|refused
platform/core/Probe.cpp|#include "platform/core/../../game/app/App.h"|refused
platform/render/Probe.h|#include "gl/GlProgram.h"|refused
riding/rider/Probe.cpp|#include "qvMotorcycleRider.h"|refused
riding/rider/Probe.cpp|  #  include "../boarding/qvVehicleRider.h"|refused
platform/physics/Probe.cpp|#include <btBulletDynamicsCommon.h>|passes
game/world/Probe.cpp|#include <btBulletDynamicsCommon.h>|refused
mission/Probe.cpp|#include <SDL2/SDL.h>|refused
mission/Probe.cpp|  # include <nlohmann/json.hpp>|refused
CASES

[ "$failures" -gt 0 ] && { echo "$failures case(s) wrong"; exit 1; }
echo "the layer check refuses every relative include and library header above the engine"
