# Shared by the end-to-end, install and package tests: counting checks, waiting for the
# game to end, the closing line, starting a display server. Sourced, not run; a sourcing
# script that waits for the game starts it into GAME_PID.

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

# start_xvfb SCREEN: a private X server with one screen of the given size (WxHxDEPTH) on a
# display of its own, exported as DISPLAY. Under a heavy load (the whole suite runs in
# parallel) it gets 30 s; what it said is shown when it fails.
start_xvfb() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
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

# start_weston ARGS...: weston on WAYLAND_DISPLAY with its debug interface on, so that
# weston-debug can read the scene graph (which client's surfaces are mapped, as which
# role, where and in which order). It gets 30 s to answer on its socket.
start_weston() {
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
