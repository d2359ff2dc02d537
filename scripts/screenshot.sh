#!/usr/bin/env bash
# Makes docs/screenshot.png: the built game in Xvfb with openbox, a few moves into a game.
set -eu
cd "$(dirname "$0")/.."
GAME=$PWD/build/ravnosum
[[ -x $GAME ]] || { echo "build the game first: make build" >&2; exit 1; }
export E2E_LAYOUT_DIR=${E2E_LAYOUT_DIR:-$PWD/build/tests/e2e}
source tests/e2e/x11.sh
start_x
start_game
filled=0
for key in "5 5" "7 1" "3 9"; do # three digits, each answered by the computer
  read -r cell digit <<<"$key"
  click_at "$MAIN" "$(key_x "$cell" "$digit")" "$(key_y "$cell" "$digit")"
  filled=$((filled + 2))
  wait_until 10 board_shows "$filled" board >/dev/null || true
done
xdotool mousemove 0 0
wait_still
read -r x y < <(client_origin "$MAIN")
# The window with its frame: the title bar is 20 pixels, the border 1.
import -window root -crop "$((MAIN_WIDTH + 2))x$((MAIN_HEIGHT + 21))+$((x - 1))+$((y - 20))" +repage docs/screenshot.png
echo docs/screenshot.png
