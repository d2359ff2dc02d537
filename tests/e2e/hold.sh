#!/usr/bin/env bash
# A held key is one press: Space held for 3 s on a digit button reached with the keyboard makes
# exactly one move, however the key repeats, with the machine kept busy meanwhile.
set -u
GAME=$1
SHOTS=${2:-}
TRIES=${HOLD_TRIES:-30}
source "$(dirname "$0")/x11.sh"

# Busy work on every core, at the lowest priority, for as long as this test runs.
busy=()
for _ in $(seq "$(nproc)"); do
  nice -n 19 sh -c 'while :; do :; done' &
  busy+=($!)
done
stop_busy() { kill "${busy[@]}" 2>/dev/null; }
trap 'stop_busy; finish' EXIT

# The board once it has stopped changing: two equal screenshots in a row, 10 s at most.
settled_cells() {
  local last="" now
  for _ in $(seq 20); do
    now=$(filled_cells "$(shot "$1")")
    [[ $now == "$last" ]] && break
    last=$now
    sleep 0.5
  done
  echo "$now"
}

start_x || exit 1
start_game || exit 1
xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
for try in $(seq "$TRIES"); do
  click_at "$MAIN" 316 20 # "New Game": the focus is on it now
  xdotool key shift+Tab   # back to the last digit button, "9" of the bottom right cell
  sleep 0.2
  xdotool keydown space
  sleep 3
  xdotool keyup space
  cells=$(settled_cells "hold-$try")
  check "try $try: Space held for 3 s on \"9\" of cell 9 makes one move and one reply ($cells)" \
    bash -c "[[ \$(wc -w <<<'$cells') -eq 2 && ' $cells ' == *' 9 '* ]]"
done
wmctrl -i -c "$MAIN"
wait_game
check "the game ends with status 0 ($STATUS)" test "$STATUS" = 0
report
