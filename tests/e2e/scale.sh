#!/usr/bin/env bash
# Both windows centred by their outer frame at Qt's scale factors 2 and 1.5 (and 1), under
# openbox in Xvfb: Qt places windows in logical pixels while the window manager's frame is
# measured in the screen's own, and the two must be brought together to centre the frame.
set -u
GAME=$1
source "$(dirname "$0")/x11.sh"

start_x || exit 1
for scale in 2 1.5 1; do
  launch_game "game-$scale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
  MAIN=$(window_named 'Игра "Равносум"')
  check "the main window appears at scale $scale" test -n "$MAIN"
  [[ -n $MAIN ]] || break
  wait_until 10 settled "$MAIN"
  check "the main window's frame is centred on the screen at scale $scale" centred "$MAIN"
  # "?" in the lower right corner, at its logical place times the scale.
  click_at "$MAIN" "$(awk -v s="$scale" -v x="$HELP_X" 'BEGIN {print int(x * s)}')" \
    "$(awk -v s="$scale" -v y="$HELP_Y" 'BEGIN {print int(y * s)}')"
  ABOUT=$(window_named 'О программе')
  check "\"?\" opens the About window at scale $scale" test -n "$ABOUT"
  [[ -n $ABOUT ]] && wait_until 10 settled "$ABOUT"
  [[ -n $ABOUT ]] && check "the About window's frame is centred on the screen at scale $scale" centred "$ABOUT"
  kill "$GAME_PID"
  wait_game
done
report
