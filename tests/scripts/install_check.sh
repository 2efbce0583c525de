#!/bin/sh
# Installs the build into a fresh prefix and runs the installed game from another folder: it
# prints its version, plays from its installed data (a broken installed world is refused, so it
# is not reading the source tree's) and keeps its settings in the user's XDG data folder.
# Usage: install_check.sh CMAKE BUILD_DIR WORK_DIR
set -eu
cmake=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work/prefix" "$work/elsewhere" "$work/xdg"
"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log"
for f in bin/sawari share/applications/org.sawari.Sawari.desktop \
    share/metainfo/org.sawari.Sawari.metainfo.xml share/icons/hicolor/scalable/apps/sawari.svg \
    share/sawari/assets/world/world.json share/sawari/assets/fonts/OFL.txt; do
    test -f "$work/prefix/$f" || { echo "not installed: $f"; exit 1; }
done
game="$work/prefix/bin/sawari"
cd "$work/elsewhere"
env -u SAWARI_SOURCE_DIR "$game" --version | grep -q '^sawari [0-9][0-9.]*$' \
    || { echo "no version line"; exit 1; }
# A damaged settings file where XDG says is reported and set aside: that is where they live.
mkdir -p "$work/xdg/sawari"
echo '{' > "$work/xdg/sawari/settings.json"
env -u SAWARI_SOURCE_DIR XDG_DATA_HOME="$work/xdg" "$game" --headless --seconds 1 > run.txt 2>&1 \
    || { echo "the installed game failed:"; cat run.txt; exit 1; }
grep -q 'state hash' run.txt || { echo "no state hash"; cat run.txt; exit 1; }
test -f "$work/xdg/sawari/settings.json.damaged-1" \
    || { echo "the settings are not read from XDG_DATA_HOME"; cat run.txt; exit 1; }
echo '{' > "$work/prefix/share/sawari/assets/world/world.json"
if env -u SAWARI_SOURCE_DIR XDG_DATA_HOME="$work/xdg" "$game" --headless --seconds 1 \
    > broken.txt 2>&1; then
    echo "a broken installed world ran: the game read another copy"
    exit 1
fi
echo "installed and ran from $work/elsewhere"
