#!/usr/bin/env bash
# The game as a native Wayland client: weston's headless compositor on a private
# socket, the game started with nothing but WAYLAND_DISPLAY to go by, driven
# through AT-SPI and read back from the compositor's own scene graph.
set -u
GAME=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
new_work

# No X display is reachable.
unset DISPLAY
start_weston --backend=headless-backend.so --width=1024 --height=768 || exit 1

start_atspi
export QT_SCALE_FACTOR=1

# One game: the windows checked, About opened and closed, moves made, "Exit".
launch_game play
/usr/bin/python3 "$here/wayland_play.py" play "$GAME_PID"
check "the game was played through AT-SPI on Wayland" test $? = 0
wait_game
check "\"Exit\" ends the game with status $STATUS" test "$STATUS" = 0

# SIGTERM while the About window is open; this time as in a GNOME session that
# names no session type, where Qt 6.4 picks Wayland all the same.
launch_game sigterm -u XDG_SESSION_TYPE XDG_CURRENT_DESKTOP=GNOME
/usr/bin/python3 "$here/wayland_play.py" about "$GAME_PID"
check "About was opened for the SIGTERM run" test $? = 0
kill -TERM "$GAME_PID"
wait_game
check "SIGTERM with About open ends the game with status $STATUS" test "$STATUS" = 0

report
