#!/usr/bin/env bash
# wayland_exits.sh GAME COUNT [SIDE_BY_SIDE [sigterm]]: the game started COUNT times on weston and
# ended each time by a real click on "Exit", with every core kept busy meanwhile. Under load
# the end of a Wayland client is where Qt's display teardown can wait for good; each game
# must be gone within 5 s of the click, with status 0. Weston runs in a private Xvfb (its
# X11 backend gives it a seat) and xdotool clicks there, as in wayland_input.sh. When
# SIDE_BY_SIDE copies of this test run at once, each keeps its share of the cores busy.
set -u
GAME=$(realpath "$1")
COUNT=$2
SIDE_BY_SIDE=${3:-1}
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
use_layout
new_work
WIDTH=1024
HEIGHT=768
MAIN='Игра "Равносум"'

BUSY=()
# shellcheck disable=SC2016 # expanded at the end
on_exit '[[ ${#BUSY[@]} -eq 0 ]] || kill "${BUSY[@]}" 2>/dev/null'

start_xvfb $((WIDTH + 100))x$((HEIGHT + 100))x24 || exit 1
start_weston --backend=x11-backend.so --use-pixman --width=$WIDTH --height=$HEIGHT || exit 1
# The compositor takes the pointer once it enters its window from outside; weston 14
# (Debian 13) then passes no button on to a client until it has had a first press, given
# on its empty desktop.
point_at $((WIDTH + 50)) $((HEIGHT + 50))
sleep 0.2 # weston follows the pointer once it has seen it outside
point_at 10 $((HEIGHT - 10))
xdotool sleep 0.2 click 1

# Busy loops on this test's share of the cores, at the lowest priority: the rest of the
# suite still gets its time, while the game's threads are preempted often.
for _ in $(seq $((($(nproc) + SIDE_BY_SIDE - 1) / SIDE_BY_SIDE))); do
  nice -n 19 bash -c 'while :; do :; done' &
  BUSY+=($!)
done

# main_origin: "left top" of the game's main window's client area on the compositor,
# from its scene graph (the client's opaque region); nothing while it is not mapped.
main_origin() {
  timeout 10 weston-debug scene-graph | awk -v title="top-level window '$MAIN' of" -v pid="PID $GAME_PID," '
    /View / { mine = index($0, title) && index($0, pid) }
    mine && /\[opaque:/ { gsub(/[^0-9 -]/, " "); split($0, n, " "); print n[1], n[2]; exit }'
}
main_shown() { origin=$(main_origin); [[ -n $origin ]]; } # main_shown: the main window is mapped, at origin

hangs=0
failures=()
for run in $(seq "$COUNT"); do
  launch_game "game$run" -u DISPLAY QT_SCALE_FACTOR=1
  origin=
  if ! wait_until 30 main_shown; then
    failures+=("start $run: the main window did not appear")
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    continue
  fi
  read -r left top <<<"$origin"
  sleep 0.3 # a pause after the window shows, as in wayland_input.sh
  xdotool mousemove $((left + EXIT_X)) $((top + EXIT_Y)) sleep 0.1 click 1 # "Exit"
  status=running
  if WAIT_STEP=0.05 wait_until 5 has_ended "$GAME_PID"; then
    wait "$GAME_PID"
    status=$?
  fi
  if [[ $status == running ]]; then
    hangs=$((hangs + 1))
    # A game hung at its end must still yield to SIGTERM; if it does not, it is killed.
    kill -TERM "$GAME_PID"
    if ! WAIT_STEP=0.05 wait_until 1 has_ended "$GAME_PID"; then
      failures+=("start $run: still running 5 s after \"Exit\", and SIGTERM did not end it")
      kill -KILL "$GAME_PID"
    else
      failures+=("start $run: still running 5 s after \"Exit\" (SIGTERM ended it)")
    fi
    wait "$GAME_PID" 2>/dev/null
  elif [[ $status != 0 ]]; then
    failures+=("start $run: \"Exit\" ended the game with status $status")
  fi
  GAME_PID=
done

# With "sigterm" as well: a game closed by SIGTERM while the compositor does not answer
# (weston stopped) ends by itself with status 0, its last round trip given up after a second.
if [[ ${4:-} == sigterm ]]; then
  launch_game sigterm -u DISPLAY QT_SCALE_FACTOR=1
  wait_until 30 main_shown
  kill -STOP "$WESTON_PID"
  asked=$EPOCHREALTIME
  kill -TERM "$GAME_PID"
  if WAIT_STEP=0.02 wait_until 5 has_ended "$GAME_PID"; then
    wait "$GAME_PID"
    status=$?
  else
    status="still running"
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
  fi
  took=$(awk -v a="$asked" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
  ended_in_time() { [[ $status == 0 ]] && awk -v t="$took" 'BEGIN { exit !(t < 3) }'; }
  check "SIGTERM with the compositor stopped ends the game with status 0 within 3 s (status $status after $took s)" \
    ended_in_time
  GAME_PID=
  kill -CONT "$WESTON_PID"
fi

echo "$COUNT starts: $hangs hung at exit, ${#failures[@]} failed"
for failure in "${failures[@]}"; do
  echo "  $failure"
done
check "every game of $COUNT ended by \"Exit\" within 5 s with status 0" test ${#failures[@]} = 0
[[ $failed -ne 0 ]] && for log in "$WORK"/game*.log; do
  [[ -s $log ]] && { echo "--- $(basename "$log")"; tail -n 5 "$log"; }
done
report
