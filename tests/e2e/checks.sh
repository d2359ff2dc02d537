# Shared by the end-to-end, install and package tests: counting checks, waiting for the
# game to end, the closing line, and for the end-to-end tests the servers they start (an X
# server, weston, the accessibility bus), the game started among them, a screenshot, and
# the ending that stops them all. Sourced, not run; a sourcing script that waits for the
# game starts it into GAME_PID.

passed=0
failed=0
GAME_PID=

check() { # check DESCRIPTION COMMAND...: runs the command, counts and reports the outcome
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

# end_or_kill SECONDS PID: gives process PID, already asked to end, up to SECONDS to do so,
# kills it if it has not, and reaps it.
end_or_kill() {
  local _
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$2" 2>/dev/null
  wait "$2" 2>/dev/null
}

# Waits up to 30 s for the game to end; STATUS is its exit status, or "running".
wait_game() {
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    STATUS=running
    kill -KILL "$GAME_PID"
  else
    wait "$GAME_PID"
    STATUS=$?
  fi
  GAME_PID=
}

report() {
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}

# in_own_session ARGS...: runs the sourcing script again, with these arguments, inside a
# D-Bus session bus of its own (for the accessibility bus), unless it already is.
in_own_session() {
  if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${INSIDE_SESSION:-} ]]; then
    INSIDE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

# new_work: a scratch folder for the servers' sockets, logs and screenshots, as WORK, and
# finish as the script's ending.
new_work() {
  WORK=$(mktemp -d)
  trap finish EXIT
}

# finish: stops what the test started (the game, the accessibility bus, the window
# manager, weston, the X server) and removes WORK.
finish() {
  local pid
  for pid in $GAME_PID ${ATSPI_PID:-} ${WM_PID:-} ${WESTON_PID:-} ${XVFB_PID:-}; do
    kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$WORK"
}

# start_xvfb SCREEN [XVFB-ARGUMENTS...]: a private X server with one screen of the given
# size (WxHxDEPTH) on a display of its own, exported as DISPLAY. Under a heavy load (the
# whole suite runs in parallel) it gets 30 s; what it said is shown when it fails.
start_xvfb() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp "${@:2}" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 300); do
    [[ -s $WORK/display ]] && break
    sleep 0.1
  done
  exec 3>&-
  if [[ ! -s $WORK/display ]]; then
    echo "the X server did not start:" >&2
    cat "$WORK/xvfb.log" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$WORK/display")
  export DISPLAY
}

# start_weston ARGS...: weston with its debug interface on, so that weston-debug can read
# the scene graph (which client's surfaces are mapped, as which role, where and in which
# order). A session of its own: the runtime directory that holds the compositor's socket
# is private to the test, and exported with WAYLAND_DISPLAY for the game. It gets 30 s to
# answer on its socket.
start_weston() {
  export XDG_RUNTIME_DIR=$WORK/runtime WAYLAND_DISPLAY=wayland-ravnosum XDG_SESSION_TYPE=wayland
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  weston --no-config --debug --idle-time=0 --socket="$WAYLAND_DISPLAY" "$@" >"$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 300); do
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && timeout 10 weston-debug -l >/dev/null 2>&1 && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  if ! timeout 10 weston-debug -l >/dev/null 2>&1; then
    echo "weston did not start:" >&2
    cat "$WORK/weston.log" >&2
    return 1
  fi
}

# start_atspi: the accessibility bus in this D-Bus session, with Qt's accessibility switched
# on for the game. The game finds the bus through the session bus: it gets 30 s to appear there.
start_atspi() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  ATSPI_PID=$!
  for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# launch_game LOG [VARIABLE=VALUE | -u VARIABLE]...: the game in the background, with these
# changes to its environment, its output in WORK/LOG.log.
launch_game() {
  env "${@:2}" "$GAME" >"$WORK/$1.log" 2>&1 &
  GAME_PID=$!
}

# shot NAME: the whole X screen as NAME.png in SHOTS (WORK unless set), its path printed.
# With PARK="X Y" the pointer is moved there first and rests a moment, hovering nothing.
shot() {
  if [[ -n ${PARK:-} ]]; then
    xdotool mousemove $PARK
    sleep 0.5
  fi
  import -window root "${SHOTS:-$WORK}/$1.png"
  echo "${SHOTS:-$WORK}/$1.png"
}

# Prints the last lines of each log in WORK, when a check failed.
show_logs() {
  [[ $failed -eq 0 ]] && return
  for log in "$WORK"/*.log; do
    echo "--- $(basename "$log")"
    tail -n 20 "$log"
  done
}
