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

start_weston --backend=headless-backend.so --width=1024 --height=768 || exit 1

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
