#!/bin/sh
# The real binary plays the whole errand chain headless by itself, twice at once from fresh
# settings and the same seed: both runs must exit 0 (the car parked in the finished garage, the
# garage count up by one) and end on the same state hash. A third run at the same time names no
# settings file: it must finish too and store nothing in the player's own settings.
# Usage: autoplay_check.sh SAWARI WORKDIR
set -eu
sawari=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

"$sawari" --headless --autoplay --seed 7 --settings "$work/a.json" >"$work/a.out" 2>"$work/a.err" &
first=$!
"$sawari" --headless --autoplay --seed 7 --settings "$work/b.json" >"$work/b.out" 2>"$work/b.err" &
second=$!
# A third without --settings must leave the player's own settings alone.
mkdir -p "$work/home"
HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    "$sawari" --headless --autoplay --seed 7 >"$work/c.out" 2>"$work/c.err" &
third=$!
status_a=0
status_b=0
status_c=0
wait "$first" || status_a=$?
wait "$second" || status_b=$?
wait "$third" || status_c=$?
cat "$work/a.out"
hash_a=$(grep '^sawari: state hash ' "$work/a.out" | tail -n 1)
hash_b=$(grep '^sawari: state hash ' "$work/b.out" | tail -n 1)
if [ "$status_a" -ne 0 ] || [ "$status_b" -ne 0 ]; then
    echo "exit status $status_a and $status_b"
    tail -n 5 "$work/b.out" "$work/a.err" "$work/b.err"
    exit 1
fi
if [ "$status_c" -ne 0 ]; then
    echo "exit status $status_c without --settings"
    tail -n 5 "$work/c.out" "$work/c.err"
    exit 1
fi
if [ -n "$(find "$work/home" -type f)" ]; then
    echo "a run without --settings stored into the player's own settings:"
    find "$work/home" -type f
    exit 1
fi
if [ -z "$hash_a" ] || [ "$hash_a" != "$hash_b" ]; then
    echo "first:  '$hash_a'"
    echo "second: '$hash_b'"
    exit 1
fi
hash_c=$(grep '^sawari: state hash ' "$work/c.out" | tail -n 1)
if [ "$hash_c" != "$hash_a" ]; then
    echo "without --settings: '$hash_c' (a scratch file starts as fresh as a named new one)"
    exit 1
fi
echo "both parked the car and ended on: ${hash_a#sawari: state hash }"
