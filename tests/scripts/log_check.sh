#!/bin/sh
# The real binary's --log file: 3 s of the world leave the per-frame debug lines out unless
# --log-debug asks for them, and with it a line repeated frame after frame is written once with
# "… repeated N times" after it, not once per frame.
# Usage: log_check.sh SAWARI WORKDIR
set -eu
sawari=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

"$sawari" --headless --seconds 3 --settings "$work/s.json" --log "$work/plain.log" >/dev/null 2>&1
"$sawari" --headless --seconds 3 --settings "$work/d.json" --log "$work/debug.log" --log-debug \
    >/dev/null 2>&1
status=0
# The stage, written every frame, is a bare number.
if grep -q '^[0-9.]*$' "$work/plain.log"; then
    echo "debug lines in the log without --log-debug:"
    head -n 5 "$work/plain.log"
    status=1
fi
if ! grep -q '^0$' "$work/debug.log" || ! grep -q '^… repeated [0-9]* times$' "$work/debug.log"; then
    echo "no folded debug lines with --log-debug:"
    head -n 5 "$work/debug.log"
    status=1
fi
lines=$(wc -l <"$work/debug.log")
if [ "$lines" -gt 20 ]; then
    echo "$lines lines for 180 frames: not folded"
    status=1
fi
[ "$status" -eq 0 ] && echo "log: $(wc -l <"$work/plain.log") line(s) plain, $lines with --log-debug"
exit "$status"
