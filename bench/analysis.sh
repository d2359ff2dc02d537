#!/usr/bin/env bash
# ravnosum-analyze against its floor (a bare depth-first visit of every reachable
# position with a bitmap of seen boards): whole-run time and peak resident memory,
# runs alternating, medians, ratios beside their goals. The analysis runs on all the
# cores it may use, the floor's visit is sequential; one more set of runs pins the
# analysis to one core, for comparison.
set -eu
ANALYZE=$1
FLOOR=$2
RUNS=${RUNS:-7}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: elapsed seconds and peak resident kB appended to a file; the output kept.
measure() {
  local into=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/one" "$@" >"$work/out"
  cat "$work/one" >>"$into"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
one_core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//') # the first core this shell may use

"$FLOOR" >/dev/null # warm the file cache for both
"$ANALYZE" >/dev/null
for _ in $(seq "$RUNS"); do
  measure "$work/floor" "$FLOOR"
  floor_positions=$(cat "$work/out")
  measure "$work/analysis" "$ANALYZE"
  analysis_positions=$(sed -n 's/^positions: //p' "$work/out")
  measure "$work/one-core" taskset -c "$one_core" "$ANALYZE"
done
if [[ "$floor_positions" != "$analysis_positions" ]]; then
  echo "analysis floor: visited $floor_positions positions, the analysis counts $analysis_positions" >&2
  exit 1
fi

floor_t=$(cut -d' ' -f1 "$work/floor" | median)
floor_m=$(cut -d' ' -f2 "$work/floor" | median)
analysis_t=$(cut -d' ' -f1 "$work/analysis" | median)
analysis_m=$(cut -d' ' -f2 "$work/analysis" | median)
one_t=$(cut -d' ' -f1 "$work/one-core" | median)
awk -v ft="$floor_t" -v at="$analysis_t" -v ot="$one_t" -v fm="$floor_m" -v am="$analysis_m" -v runs="$RUNS" \
    -v cores="$(nproc)" 'BEGIN {
  printf "analysis, whole run, all %d cores, median of %d: %.2f s, floor (one core) %.2f s, ratio %.2f (goal at most 1.50)\n", cores, runs, at, ft, at / ft
  printf "analysis, whole run, pinned to one core: %.2f s, ratio %.2f to the floor\n", ot, ot / ft
  printf "analysis, peak resident memory, median: %.1f MB, floor %.1f MB, ratio %.2f (goal at most 1.00)\n", am / 1024, fm / 1024, am / fm
}'
