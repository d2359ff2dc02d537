#!/usr/bin/env bash
# A held key is one press: Space held on a digit button reached with the keyboard makes
# exactly one move, however the key repeats. This X server repeats a held key every 2 ms
# after 100 ms (the usual is every 40 ms after 660 ms), so a hold of 1 s spans some 450
# repeats, each one a chance for the game to take a repeat for a fresh press on the
# button that has the focus after the move.
set -u
GAME=$1
SHOTS=${2:-}
TRIES=${3:-5}
source "$(dirname "$0")/x11.sh"

# The board once it has stopped changing: the same cells on two screenshots half a second
# apart, 10 s at most; FILLED holds them.
settled_cells() {
  FILLED=none
  WAIT_STEP=0.5 wait_until 10 board_settles "$1"
}

start_x -ardelay 100 -arinterval 2 || exit 1
start_game || exit 1
xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
for try in $(seq "$TRIES"); do
  click_at "$MAIN" "$NEW_GAME_X" "$NEW_GAME_Y" # the focus is on "New Game" now
  wait_until 10 board_shows 0 "new-$try"
  xdotool key shift+Tab # back to the last digit button, "9" of the bottom right cell
  xdotool keydown space
  sleep 1 # the key held down for a second
  xdotool keyup space
  settled_cells "hold-$try"
  held=$FILLED
  check "try $try: Space held for 1 s on \"9\" of cell 9 makes one move and one reply ($held)" \
    bash -c "[[ \$(wc -w <<<'$held') -eq 2 && ' $held ' == *' 9 '* ]]"
done
wmctrl -i -c "$MAIN"
wait_game
check "the game ends with status 0 ($STATUS)" test "$STATUS" = 0
report
