#!/bin/sh
# Writes docs/screenshots/NAME.png from every named viewpoint of the world (assets/world/views.json).
# Usage: scripts/screenshots.sh [sawari binary] [output folder]. Draws offscreen (no X server).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/release/sawari}
out=${2:-$here/docs/screenshots}
mkdir -p "$out"
dir=$(mktemp -d)
settings=$dir/settings.json
trap 'rm -rf "$dir"' EXIT
for view in $("$bin" --view list); do
    "$bin" --headless --seed 7 --settings "$settings" --view "$view" --screenshot "$out/$view.png" \
        > /dev/null 2>&1
    echo "$out/$view.png"
done
