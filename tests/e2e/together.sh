#!/usr/bin/env bash
# together.sh GAME COUNT: COUNT games started at once on one display under openbox, which is
# then busy with all their windows together: each main window's frame stands centred on the
# screen to the pixel, as when the game is started alone, and each game ends with status 0
# on a close request.
set -u
GAME=$1
COUNT=${2:-20}
source "$(dirname "$0")/x11.sh"

TITLE='Игра "Равносум"'
start_x || exit 1
pids=()
for i in $(seq "$COUNT"); do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$GAME" >"$WORK/game$i.log" 2>&1 &
  pids+=($!)
done
on_exit "kill ${pids[*]} 2>/dev/null"

# The main windows shown so far, one id a line.
shown() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null; }
all_shown() { [[ $(shown | wc -l) -eq $COUNT ]]; }
check "all $COUNT main windows are shown" wait_until 60 all_shown
mapfile -t windows < <(shown)
centred_count=0
for window in "${windows[@]}"; do
  # shellcheck disable=SC2034 # read by settled: each window settles from its own start
  SETTLED_AT=
  wait_until 10 settled "$window"
  if centred "$window"; then
    centred_count=$((centred_count + 1))
  fi
done
check "every main window's frame is centred ($centred_count of ${#windows[@]})" \
  test "$centred_count" -eq "$COUNT"

for window in "${windows[@]}"; do
  wmctrl -i -c "$window"
done
ended_zero=0
for pid in "${pids[@]}"; do
  wait_until 30 has_ended "$pid"
  wait "$pid" && ended_zero=$((ended_zero + 1))
done
check "every game ends on its close request with status 0 ($ended_zero of $COUNT)" test "$ended_zero" -eq "$COUNT"
report
