# Shared by the end-to-end tests: counting checks, waiting for the game to end, the
# closing line. Sourced, not run; the sourcing script starts the game into GAME_PID.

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
