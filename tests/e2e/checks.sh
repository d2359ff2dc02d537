# Shared by the end-to-end, install and package tests: counting checks, waiting for a
# condition, the clean-up at the end, waiting for the game to end, the closing line, and for
# the end-to-end tests the servers they start (an X server, weston, the accessibility bus),
# the game started among them, a screenshot, and the logs shown when the test fails. Sourced,
# not run; a sourcing script that waits for the game starts it into GAME_PID.
# shellcheck shell=bash

passed=0
failed=0
GAME_PID=
EXIT_STACK=() # the clean-up commands on_exit was given, run last first at the end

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

# wait_until SECONDS COMMAND...: runs the command every WAIT_STEP seconds (a tenth unless
# set) until it succeeds, for SECONDS at most (a decimal fraction allowed); fails when the
# time ran out. The command runs in this shell: what it sets stays set.
wait_until() {
  local whole=${1%.*} fraction='' deadline
  [[ $1 == *.* ]] && fraction=${1#*.}
  fraction=${fraction}000000
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 10#$whole * 1000000 + 10#${fraction:0:6}))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep "${WAIT_STEP:-0.1}"
  done
}

# on_exit COMMAND: COMMAND (a line of shell) is run when the script ends, however it ends,
# before those given earlier. The script's one exit trap runs them, after showing the logs
# in WORK when the script fails (a check failed, or it ends with another status than 0).
on_exit() {
  [[ ${#EXIT_STACK[@]} -eq 0 ]] && trap at_exit EXIT
  EXIT_STACK+=("$1")
}
at_exit() {
  local status=$?
  [[ $status -ne 0 || $failed -ne 0 ]] && print_logs
  finish
  return "$status"
}
# finish: runs the clean-up commands now, last given first, each once.
finish() {
  local i
  for ((i = ${#EXIT_STACK[@]} - 1; i >= 0; i--)); do
    eval "${EXIT_STACK[i]}"
    unset 'EXIT_STACK[i]'
  done
  EXIT_STACK=()
}

is_running() { kill -0 "$1" 2>/dev/null; } # is_running PID
has_ended() { ! kill -0 "$1" 2>/dev/null; } # has_ended PID

# ImageMagick's own command: magick in version 7 (Debian 13), whose convert writes a line
# "list" before what -format asks for after -fx; convert in version 6 (Debian 12), which
# has no magick. Both read the same options.
imagemagick() {
  if command -v magick >/dev/null 2>&1; then
    magick "$@"
  else
    convert "$@"
  fi
}

# end_or_kill SECONDS PID: gives process PID, already asked to end, up to SECONDS to do so,
# kills it if it has not, and reaps it.
end_or_kill() {
  wait_until "$1" has_ended "$2"
  kill -KILL "$2" 2>/dev/null
  wait "$2" 2>/dev/null
}

# show_stacks PID: where each thread of a game that should have ended stands (with gdb, where
# it is installed), to tell a close that never reached it from an end that hangs.
show_stacks() {
  command -v gdb >/dev/null 2>&1 || return 0
  echo "--- where the game's threads stand, still running"
  timeout 20 gdb -p "$1" -batch -ex "thread apply all bt 12" 2>/dev/null | grep -E '^(Thread|#)' || true
}

# Waits up to 30 s for the game to end; STATUS is its exit status, or "running".
# shellcheck disable=SC2034 # STATUS is the sourcing script's
wait_game() {
  if wait_until 30 has_ended "$GAME_PID"; then
    wait "$GAME_PID"
    STATUS=$?
  else
    STATUS=running
    show_stacks "$GAME_PID"
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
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

# new_work: a scratch folder for the servers' sockets, logs and screenshots, as WORK; at
# the end the servers are stopped and it is removed.
new_work() {
  WORK=$(mktemp -d)
  on_exit stop_servers
}

# stop_servers: stops what the test started (the game, the accessibility bus, the window
# manager, weston, the X server) and removes WORK.
stop_servers() {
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
  wait_until 30 test -s "$WORK/display"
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
  wait_until 30 weston_answers
  if ! timeout 10 weston-debug -l >/dev/null 2>&1; then
    echo "weston did not start:" >&2
    cat "$WORK/weston.log" >&2
    return 1
  fi
}

# weston_answers: weston's socket is there and its debug interface answers, or weston has
# ended (and never will).
weston_answers() {
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && timeout 10 weston-debug -l >/dev/null 2>&1 && return
  has_ended "$WESTON_PID"
}

# start_atspi: the accessibility bus in this D-Bus session, with Qt's accessibility switched
# on for the game. The game finds the bus through the session bus: it gets 30 s to appear there.
start_atspi() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  ATSPI_PID=$!
  wait_until 30 has_bus_name org.a11y.Bus
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# has_bus_name NAME: a client of the D-Bus session bus owns NAME.
has_bus_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:"$1" 2>/dev/null | grep -q 'boolean true'
}

# use_layout: the windows' layout in pixels of their client areas (MAIN_WIDTH, HELP_X and the
# rest), from the file the build writes from the windows' own (E2E_LAYOUT_DIR, which CTest
# gives every end-to-end test).
use_layout() {
  local file=${E2E_LAYOUT_DIR:-}/layout.sh
  if [[ ! -f $file ]]; then
    echo "no layout file at $file: set E2E_LAYOUT_DIR to the build's tests/e2e" >&2
    exit 1
  fi
  # shellcheck source=/dev/null # written by the build
  source "$file"
}
# key_x CELL DIGIT, key_y CELL DIGIT: the centre of that digit's button on the main window.
key_x() { echo $((CELL_PITCH * (($1 - 1) % 3) + PAD_INSET + KEY_PITCH * (($2 - 1) % 3) + KEY_SIZE / 2)); }
key_y() { echo $((CELL_PITCH * (($1 - 1) / 3) + PAD_INSET + KEY_PITCH * (($2 - 1) / 3) + KEY_SIZE / 2)); }

# launch_game LOG [VARIABLE=VALUE | -u VARIABLE]...: the game in the background, with these
# changes to its environment, its output in WORK/LOG.log.
launch_game() {
  env "${@:2}" "$GAME" >"$WORK/$1.log" 2>&1 &
  GAME_PID=$!
}

# point_at X Y: the pointer moved to that point of the X screen, once it is there. (xdotool's
# own --sync waits for a move away from where the pointer is: 15 s when it is there already.)
point_at() {
  [[ $(xdotool getmouselocation 2>/dev/null) == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}

# shot NAME: the whole X screen as NAME.png in SHOTS (WORK unless set), its path printed.
# With PARK="X Y" the pointer is moved there first, hovering nothing, and the screen is shot
# again until it holds still (as wait_still).
shot() {
  local png=${SHOTS:-$WORK}/$1.png
  if [[ -n ${PARK:-} ]]; then
    point_at "${PARK% *}" "${PARK#* }"
    STILL_AT=
    WAIT_STEP=0.2 wait_until 10 screen_still "$png"
  else
    import -window root "$png"
  fi
  echo "$png"
}

# screen_still [FILE]: the screen (saved into FILE) shows what it showed at the call before
# (STILL_AT, a checksum).
screen_still() {
  local last=${STILL_AT:-} file=${1:-$WORK/still.png}
  import -window root "$file"
  STILL_AT=$(imagemagick "$file" rgb:- | md5sum)
  [[ $STILL_AT == "$last" ]]
}
# wait_still: waits until the screen holds still (the same twice a fifth of a second apart),
# 10 s at most.
wait_still() {
  STILL_AT=
  WAIT_STEP=0.2 wait_until 10 screen_still
}

# print_logs: the last lines of each log in WORK, once; of a game's log that holds its Wayland
# trace (WAYLAND_DEBUG), also the last of what the game itself said, which the trace would bury
# (an abort's message, a sanitizer's report).
print_logs() {
  local log trace='^\[ *[0-9]+\.[0-9]+\] '
  [[ -z ${LOGS_SHOWN:-} && -d ${WORK:-} ]] || return 0
  LOGS_SHOWN=1
  for log in "$WORK"/*.log; do
    [[ -e $log ]] || continue
    echo "--- $(basename "$log")"
    tail -n 20 "$log"
    if grep -q -m1 -E "$trace" "$log"; then
      echo "--- $(basename "$log"), without the Wayland trace"
      grep -v -E "$trace" "$log" | tail -n 60
    fi
  done
}
# show_logs: the logs, when a check failed.
show_logs() {
  [[ $failed -eq 0 ]] || print_logs
}
