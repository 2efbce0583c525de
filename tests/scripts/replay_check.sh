#!/bin/sh
# The real binary: a 20 s headless run of the world recorded, then replayed; both must print the
# same state hash, the replay must exit 0, and a damaged copy must be refused with its line.
# Usage: replay_check.sh SAWARI WORKDIR
set -eu
sawari=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
settings="$work/settings.json"

"$sawari" --headless --seconds 20 --settings "$settings" --record "$work/run.rec" >"$work/record.out"
"$sawari" --headless --settings "$settings" --replay "$work/run.rec" >"$work/replay.out"
recorded=$(grep '^sawari: state hash ' "$work/record.out" | tail -n 1)
replayed=$(grep '^sawari: state hash ' "$work/replay.out" | tail -n 1)
if [ -z "$recorded" ] || [ "$recorded" != "$replayed" ]; then
    echo "recorded: '$recorded'"
    echo "replayed: '$replayed'"
    exit 1
fi
echo "both ended on: ${recorded#sawari: state hash }"

# Frame 600 loses its tilt's last number: refused before the run, exit status 2, line 601.
sed '601s/ 0,-1,0 / 0,-1 /' "$work/run.rec" >"$work/damaged.rec"
status=0
"$sawari" --headless --settings "$settings" --replay "$work/damaged.rec" >"$work/damaged.out" \
    2>"$work/damaged.err" || status=$?
if [ "$status" -ne 2 ] || ! grep -q "damaged.rec:601: the tilt needs 3 numbers" "$work/damaged.err" ||
    grep -q 'state hash' "$work/damaged.out"; then
    echo "damaged file: status $status"
    cat "$work/damaged.err"
    exit 1
fi
