#!/usr/bin/env bash
# ravnosum-analyze against its floor (a bare visit of every reachable position with a
# bitmap of seen boards): whole-run time and peak resident memory, runs alternating,
# medians and ratios beside their goals. Both programs run on one core.
set -eu
ANALYZE=$1
FLOOR=$2
RUNS=${RUNS:-7}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: elapsed seconds and peak resident kB, appended to a file; the
# program's output is kept for the checks below.
measure() { /usr/bin/time -f '%e %M' -o "$work/one" "$1" >"$work/out"; cat "$work/one" >>"$2"; }

"$FLOOR" >/dev/null # warm the file cache for both
"$ANALYZE" >/dev/null
for _ in $(seq "$RUNS"); do
  measure "$FLOOR" "$work/floor"
  floor_positions=$(cat "$work/out")
  measure "$ANALYZE" "$work/analysis"
  analysis_positions=$(sed -n 's/^positions: //p' "$work/out")
done
if [[ "$floor_positions" != "$analysis_positions" ]]; then
  echo "analysis floor: visited $floor_positions positions, the analysis counts $analysis_positions" >&2
  exit 1
fi

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
floor_t=$(cut -d' ' -f1 "$work/floor" | median)
analysis_t=$(cut -d' ' -f1 "$work/analysis" | median)
floor_m=$(cut -d' ' -f2 "$work/floor" | median)
analysis_m=$(cut -d' ' -f2 "$work/analysis" | median)
awk -v ft="$floor_t" -v at="$analysis_t" -v fm="$floor_m" -v am="$analysis_m" -v runs="$RUNS" 'BEGIN {
  printf "analysis, whole run, one core, median of %d: %.2f s, floor %.2f s, ratio %.2f (goal at most 1.50)\n", runs, at, ft, at / ft
  printf "analysis, peak resident memory, median: %.1f MB, floor %.1f MB, ratio %.2f (goal at most 1.00)\n", am / 1024, fm / 1024, am / fm
}'
