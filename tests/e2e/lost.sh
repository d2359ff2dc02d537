#!/usr/bin/env bash
# lost.sh GAME [RUNS]: the game's window system lost while it runs, RUNS times each way: the
# X server killed or shut down, or closing the game's connection itself (as xkill has it do),
# the Wayland compositor killed or shut down, and the game
# stopped (as by Ctrl+Z or a debugger) under weston while the pointer moves over it, so that
# weston drops its connection. Each time the game ends with status 1 and one line naming
# what happened, the same line every time.
set -u
GAME=$(realpath "$1")
RUNS=${2:-5}
source "$(dirname "$0")/checks.sh"
new_work
MAIN='Игра "Равносум"'
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# ended_with STATUS LINE WHAT: the game has ended (within 10 s) with this status and its
# standard error is this one line; counted and reported.
ended_with() {
  local status
  if wait_until 10 has_ended "$GAME_PID"; then
    wait "$GAME_PID"
    status=$?
  else
    status=running
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
  fi
  GAME_PID=
  local said
  said=$(cat "$WORK/game.log")
  check "$3: status $status, said: $(paste -sd'|' "$WORK/game.log")" \
    test "$status" = "$1" -a "$said" = "ravnosum: $2"
}

# The X server, killed on odd runs and shut down (SIGTERM) on even ones, under the game.
for run in $(seq "$RUNS"); do
  signal=KILL
  ((run % 2 == 0)) && signal=TERM
  start_xvfb 1024x768x24 -noreset || exit 1
  launch_game game QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
  wait_until 30 xdotool search --onlyvisible --pid "$GAME_PID" >/dev/null 2>&1
  kill -"$signal" "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
  ended_with 1 "the X server on DISPLAY=$DISPLAY has gone away" "X server ended by SIG$signal, run $run"
done

# The X server alive, closing the game's connection itself, as xkill has it do. -noreset: a
# server left with no client resets, as no desktop's does (its window manager stays).
start_xvfb 1024x768x24 -noreset || exit 1
for run in $(seq "$RUNS"); do
  launch_game game QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
  wait_until 30 xdotool search --onlyvisible --pid "$GAME_PID" >/dev/null 2>&1
  xdotool windowkill "$(xdotool search --onlyvisible --pid "$GAME_PID" | head -n1)"
  ended_with 1 "the X server on DISPLAY=$DISPLAY closed the game's connection" "X server closing the game's connection, run $run"
done
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=
unset DISPLAY

# in_scene SOCKET: the game's main window is in the scene of the weston on SOCKET.
in_scene() {
  WAYLAND_DISPLAY=$1 timeout 10 weston-debug scene-graph 2>/dev/null | grep -qF "top-level window '$MAIN'"
}

# The compositor, killed on odd runs and shut down on even ones, under the game.
for run in $(seq "$RUNS"); do
  signal=KILL
  ((run % 2 == 0)) && signal=TERM
  socket=wayland-lost$run
  weston --no-config --debug --idle-time=0 --backend=headless-backend.so --socket="$socket" >"$WORK/weston$run.log" 2>&1 &
  WESTON_PID=$!
  wait_until 30 test -S "$XDG_RUNTIME_DIR/$socket"
  launch_game game WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1
  wait_until 30 in_scene "$socket"
  kill -"$signal" "$WESTON_PID"
  wait "$WESTON_PID" 2>/dev/null
  WESTON_PID=
  ended_with 1 "the Wayland compositor on WAYLAND_DISPLAY=$socket has gone away" "compositor ended by SIG$signal, run $run"
done

# The game stopped under weston (its X11 backend in an X server, for a pointer of its own):
# weston gives up on a client that reads no events while the pointer moves over its window,
# once what it holds for the client is full.
start_xvfb 1124x868x24 || exit 1
start_weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 || exit 1
point_at 1074 818 # the compositor takes the pointer once it enters from outside
point_at 10 758
# main_origin: "left top" of the game's main window's client area on the compositor, from
# its scene graph (the client's opaque region); nothing while it is not mapped.
main_origin() {
  timeout 10 weston-debug scene-graph | awk -v title="top-level window '$MAIN' of" -v pid="PID $GAME_PID," '
    /View / { mine = index($0, title) && index($0, pid) }
    mine && /\[opaque:/ { gsub(/[^0-9 -]/, " "); split($0, n, " "); print n[1], n[2]; exit }'
}
main_shown() { origin=$(main_origin) && [[ -n $origin ]]; }
dropped=0
for run in $(seq "$RUNS"); do
  launch_game game -u DISPLAY QT_SCALE_FACTOR=1
  wait_until 30 main_shown
  read -r left top <<<"$origin"
  kill -STOP "$GAME_PID"
  moves=()
  for step in $(seq 250); do
    moves+=(mousemove $((left + 20 + step % 2 * 300)) $((top + 100 + step % 3 * 50)))
  done
  xdotool "${moves[@]}" "${moves[@]}" "${moves[@]}" "${moves[@]}" "${moves[@]}" "${moves[@]}" "${moves[@]}" "${moves[@]}"
  kill -CONT "$GAME_PID"
  # Under load weston may take fewer of the moves and keep the game: it then plays on, and
  # is closed as usual; the line is checked on the runs where weston dropped it.
  if wait_until 3 has_ended "$GAME_PID" || ! in_scene "$WAYLAND_DISPLAY"; then
    dropped=$((dropped + 1))
    ended_with 1 "the Wayland compositor on WAYLAND_DISPLAY=$WAYLAND_DISPLAY closed the game's connection" \
      "game stopped while the pointer moved over it, run $run"
  else
    echo "run $run: weston kept the stopped game"
    kill -TERM "$GAME_PID"
    end_or_kill 10 "$GAME_PID"
    GAME_PID=
  fi
  check "weston still runs after run $run" is_running "$WESTON_PID"
done
check "weston dropped the stopped game in $dropped of $RUNS runs" test "$dropped" -gt 0
report
