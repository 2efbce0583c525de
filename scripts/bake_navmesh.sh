#!/usr/bin/env bash
# Bakes the world's navigation meshes into assets/navmesh/: one file per state of the world the
# scripted player walks in (the start, and the garage once its walls stand), named by the
# fingerprint of the triangles and settings it was cut from. Run it after changing the world;
# a world whose bake is missing still plays, building its mesh at start.
# Usage: scripts/bake_navmesh.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/sawari" ] || { echo "no $build/sawari: build the Release tree first" >&2; exit 1; }
rm -f assets/navmesh/*.navmesh
SAWARI_BAKE_NAVMESH=1 "$build/sawari" --headless --autoplay --seed 7 --settings "$(mktemp -u)" \
  >/dev/null
ls -l assets/navmesh
