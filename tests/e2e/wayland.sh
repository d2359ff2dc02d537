#!/usr/bin/env bash
# The game as a native Wayland client: weston's headless compositor on a private
# socket, the game started with nothing but WAYLAND_DISPLAY to go by, driven
# through AT-SPI and read back from the compositor's own scene graph.
set -u
GAME=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${INSIDE_SESSION:-} ]]; then
  INSIDE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
WORK=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
WESTON_PID=
ATSPI_PID=

finish() {
  for pid in $GAME_PID $ATSPI_PID $WESTON_PID; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap finish EXIT

# A session of its own: the runtime directory that holds the compositor's
# socket is private to this test, and no X display is reachable.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-ravnosum XDG_SESSION_TYPE=wayland
unset DISPLAY QT_QPA_PLATFORM

# --debug lets weston-debug read the scene graph: which client's surfaces are
# mapped, as which role, where and in which order. Under a heavy load the
# compositor gets 30 s to open its socket.
weston --backend=headless-backend.so --no-config --debug --idle-time=0 --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 300); do
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && timeout 10 weston-debug -l >/dev/null 2>&1 && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.1
done
if ! timeout 10 weston-debug -l >/dev/null 2>&1; then
  echo "weston did not start:" >&2
  cat "$WORK/weston.log" >&2
  exit 1
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
# The game finds the accessibility bus through the session bus: wait for it there.
for _ in $(seq 300); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=1

start_game() { # start_game RUN [VARIABLE=VALUE...]: the game in the background, its output in RUN.log
  local run=$1
  shift
  env "$@" "$GAME" >"$WORK/$run.log" 2>&1 &
  GAME_PID=$!
}

# One game: the windows checked, About opened and closed, moves made, "Exit".
start_game play
/usr/bin/python3 "$here/wayland_play.py" play "$GAME_PID"
check "the game was played through AT-SPI on Wayland" test $? = 0
wait_game
check "\"Exit\" ends the game with status $STATUS" test "$STATUS" = 0

# SIGTERM while the About window is open; this time as in a GNOME session that
# names no session type, where Qt 6.4 picks Wayland all the same.
start_game sigterm -u XDG_SESSION_TYPE XDG_CURRENT_DESKTOP=GNOME
/usr/bin/python3 "$here/wayland_play.py" about "$GAME_PID"
check "About was opened for the SIGTERM run" test $? = 0
kill -TERM "$GAME_PID"
wait_game
check "SIGTERM with About open ends the game with status $STATUS" test "$STATUS" = 0

if [[ $failed -ne 0 ]]; then
  for log in "$WORK"/*.log; do
    echo "--- $(basename "$log")"
    tail -n 20 "$log"
  done
fi
report
