#!/usr/bin/env bash
# Makes docs/screenshot.png: the built game in Xvfb with openbox, a few moves into a game.
set -eu
cd "$(dirname "$0")/.."
GAME=$PWD/build/ravnosum
[[ -x $GAME ]] || { echo "build the game first: make build" >&2; exit 1; }
source tests/e2e/x11.sh
start_x
start_game
for point in "132 132" "20 196" "244 68"; do # three digits, each answered by the computer
  # shellcheck disable=SC2086 # the point is "X Y"
  click_at "$MAIN" $point
done
xdotool mousemove 0 0
wait_still
read -r x y < <(client_origin "$MAIN")
# The window with its frame: the title bar is 20 pixels, the border 1.
import -window root -crop "366x313+$((x - 1))+$((y - 20))" +repage docs/screenshot.png
echo docs/screenshot.png
