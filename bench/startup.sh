#!/usr/bin/env bash
# Start-up of the game against an empty Qt window: time until the main window is
# mapped and resident memory once shown, runs alternating, medians and ratios.
set -eu
GAME=$1
EMPTY=$2
PROBE=$3
RUNS=${RUNS:-21}

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb

"$PROBE" "$GAME" >/dev/null # warm the file cache for both
"$PROBE" "$EMPTY" >/dev/null
for _ in $(seq "$RUNS"); do
  "$PROBE" "$GAME" >>"$work/game"
  "$PROBE" "$EMPTY" >>"$work/empty"
done

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
game_t=$(cut -d' ' -f1 "$work/game" | median)
empty_t=$(cut -d' ' -f1 "$work/empty" | median)
game_m=$(cut -d' ' -f2 "$work/game" | median)
empty_m=$(cut -d' ' -f2 "$work/empty" | median)
awk -v gt="$game_t" -v et="$empty_t" -v gm="$game_m" -v em="$empty_m" -v runs="$RUNS" 'BEGIN {
  printf "start-up until mapped, median of %d: game %.1f ms, empty window %.1f ms, ratio %.2f\n", runs, gt * 1000, et * 1000, gt / et
  printf "resident memory once shown, median: game %.1f MB, empty window %.1f MB, difference %+.2f MB\n", gm / 1024, em / 1024, (gm - em) / 1024
}'
