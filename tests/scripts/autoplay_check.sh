#!/bin/sh
# The real binary plays the whole errand chain headless by itself, twice at once from fresh
# settings and the same seed: both runs must exit 0 (the car parked in the finished garage, the
# garage count up by one) and end on the same state hash.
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
status_a=0
status_b=0
wait "$first" || status_a=$?
wait "$second" || status_b=$?
cat "$work/a.out"
hash_a=$(grep '^sawari: state hash ' "$work/a.out" | tail -n 1)
hash_b=$(grep '^sawari: state hash ' "$work/b.out" | tail -n 1)
if [ "$status_a" -ne 0 ] || [ "$status_b" -ne 0 ]; then
    echo "exit status $status_a and $status_b"
    tail -n 5 "$work/b.out" "$work/a.err" "$work/b.err"
    exit 1
fi
if [ -z "$hash_a" ] || [ "$hash_a" != "$hash_b" ]; then
    echo "first:  '$hash_a'"
    echo "second: '$hash_b'"
    exit 1
fi
echo "both parked the car and ended on: ${hash_a#sawari: state hash }"
