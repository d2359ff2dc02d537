#!/usr/bin/env bash
# Start-up of the game against an empty Qt window: time until the main window is
# mapped, time until its first complete picture, and resident memory once that
# picture stands; runs alternating, medians, ratios and differences beside the goals.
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
export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$PROBE" "$GAME" >/dev/null # warm the file cache for both
"$PROBE" "$EMPTY" >/dev/null
for _ in $(seq "$RUNS"); do
  "$PROBE" "$GAME" >>"$work/game"
  "$PROBE" "$EMPTY" >>"$work/empty"
done

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
column() { cut -d' ' -f"$2" "$work/$1" | median; }
awk -v gmap="$(column game 1)" -v emap="$(column empty 1)" \
    -v gpaint="$(column game 2)" -v epaint="$(column empty 2)" \
    -v gmem="$(column game 3)" -v emem="$(column empty 3)" -v runs="$RUNS" 'BEGIN {
  printf "start-up, medians of %d runs each, alternating with an empty Qt window:\n", runs
  printf "  until mapped:                 game %5.1f ms, empty window %5.1f ms, ratio %.2f (no goal of its own)\n", gmap * 1000, emap * 1000, gmap / emap
  printf "  until first complete picture: game %5.1f ms, empty window %5.1f ms, ratio %.2f (goal: at most 1.10)\n", gpaint * 1000, epaint * 1000, gpaint / epaint
  printf "resident memory once the picture stands, medians: game %.1f MB, empty window %.1f MB, difference %+.2f MB (goal: at most +2.00 MB)\n", gmem / 1024, emem / 1024, (gmem - emem) / 1024
}'
