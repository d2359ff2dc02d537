#!/usr/bin/env bash
# wayland_hides.sh TEST [RUNS]: the Wayland hides test (tests/ui/WaylandHidesTest.cpp), RUNS of
# it side by side (4 unless told) on one weston of its own (headless), each with Wayland's
# trace on, which makes the compositor's answers to the window's frames come as it goes more
# often: each must end with status 0, none stopped by libwayland (status 134). Its game's
# own lines (the trace left out) are shown for a run that fails.
set -u
TEST=$(realpath "$1")
RUNS=${2:-4}
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
new_work
start_weston --backend=headless-backend.so --width=1024 --height=768 || exit 1
pids=()
for ((run = 1; run <= RUNS; run++)); do
  WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1 "$TEST" >"$WORK/run$run.log" 2>&1 &
  pids+=($!)
done
for ((run = 1; run <= RUNS; run++)); do
  wait "${pids[run - 1]}"
  status=$?
  check "run $run of \"OK\" pressed as About's last frame is answered ends with status 0 ($status)" test "$status" = 0
  [[ $status == 0 ]] || grep -v -E '^\[ *[0-9]+\.[0-9]+\]' "$WORK/run$run.log" | tail -n 5
done
report
