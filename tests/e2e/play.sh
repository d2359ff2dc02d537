#!/usr/bin/env bash
# Plays the built game in a real X server as a person would: a move with the mouse
# and one with the keyboard, the About window and its block, every way to close.
set -u
GAME=$1
SHOTS=${2:-}
source "$(dirname "$0")/x11.sh"

start_x || exit 1

# ---- A first game with the mouse, the About window, the close box ----
start_game || exit 1
check "the main window's client area is $MAIN_WIDTH x $MAIN_HEIGHT" \
  bash -c "xwininfo -id $MAIN | grep -q 'Width: $MAIN_WIDTH' && xwininfo -id $MAIN | grep -q 'Height: $MAIN_HEIGHT'"
check "the main window cannot be resized: its minimum and maximum size are its size" \
  bash -c "xprop -id $MAIN WM_NORMAL_HINTS | grep -q 'minimum size: $MAIN_WIDTH by $MAIN_HEIGHT' &&
           xprop -id $MAIN WM_NORMAL_HINTS | grep -q 'maximum size: $MAIN_WIDTH by $MAIN_HEIGHT'"
check "the window manager offers no maximise" \
  bash -c "! xprop -id $MAIN _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE"
check "the board starts empty" test -z "$(filled_cells "$(shot start)")"

click_at "$MAIN" "$(key_x 5 5)" "$(key_y 5 5)" # the "5" of the centre cell
wait_until 10 board_shows 2 after-move
after_move=$FILLED
check "a click fills the centre and the computer answers in another cell" \
  bash -c "[[ '$after_move' =~ ^[1-9]\ [1-9]$ && ' $after_move ' == *' 5 '* ]]"

click_at "$MAIN" "$HELP_X" "$HELP_Y" # "?"
ABOUT=$(window_named 'О программе')
check "\"?\" opens the About window" test -n "$ABOUT"
wait_until 10 settled "$ABOUT"
shot about >/dev/null
# Out of the way, as a person would move it, so that the whole board can be seen.
xdotool windowmove --sync "$ABOUT" 0 0 >/dev/null 2>&1
wait_until 10 settled "$ABOUT"
click_at "$MAIN" "$NEW_GAME_X" "$NEW_GAME_Y" # "New Game", which must do nothing now
click_at "$MAIN" "$(key_x 1 1)" "$(key_y 1 1)" # a digit of the top-left cell, likewise
sleep 0.5 # nothing is to change: the time a change would take to show
check "while the About window is shown the main window takes no clicks" \
  test "$(filled_cells "$(shot blocked)")" = "$after_move"
check "the About window is still shown" is_mapped "$ABOUT"

click_at "$ABOUT" "$OK_X" "$OK_Y"
check "OK hides the About window" wait_until 10 is_unmapped "$ABOUT"
click_at "$MAIN" "$NEW_GAME_X" "$NEW_GAME_Y" # "New Game" works again
check "after OK \"New Game\" starts a fresh game" wait_until 10 board_shows 0 new-game

wmctrl -i -c "$MAIN"
wait_game
check "the window manager's close request ends the game with status 0 ($STATUS)" test "$STATUS" = 0

# ---- The keyboard: the first digit button has the focus at start ----
start_game || exit 1
xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
xdotool key --window "$MAIN" space
wait_until 10 board_shows 2 keyboard
keyboard=$FILLED
check "Space on the focused first button fills cell 1, and the computer answers" \
  bash -c "[[ '$keyboard' =~ ^1\ [2-9]$ ]]"
click_at "$MAIN" "$EXIT_X" "$EXIT_Y"
wait_game
check "\"Exit\" ends the game with status 0 ($STATUS)" test "$STATUS" = 0

# ---- Closing while the About window is shown ----
start_game || exit 1
click_at "$MAIN" "$HELP_X" "$HELP_Y"
ABOUT=$(window_named 'О программе')
wmctrl -i -c "$MAIN"
wait_game
check "a close request while the About window is shown ends the game with status 0 ($STATUS)" test "$STATUS" = 0

start_game || exit 1
click_at "$MAIN" "$HELP_X" "$HELP_Y"
window_named 'О программе' >/dev/null
kill -TERM "$GAME_PID"
wait_game
check "SIGTERM ends the game with status 0, About window open or not ($STATUS)" test "$STATUS" = 0

report
