#!/usr/bin/env bash
# Starts of the built game in a real X server, each ended a different way in turn by its
# number: "Exit", the window manager's close request, SIGTERM, a close while About is open.
# The fifty starts run as several of these side by side, each on its own display.
set -u
GAME=$1
FIRST=${2:-1}
LAST=${3:-50}
source "$(dirname "$0")/x11.sh"

start_x || exit 1
ways=(exit close sigterm close-with-about)
for run in $(seq "$FIRST" "$LAST"); do
  way=${ways[$(((run - 1) % 4))]}
  if ! start_game; then
    check "start $run shows the main window" false
    continue
  fi
  case $way in
    exit) click_at "$MAIN" "$EXIT_X" "$EXIT_Y" ;;
    close) wmctrl -i -c "$MAIN" ;;
    sigterm) kill -TERM "$GAME_PID" ;;
    close-with-about)
      click_at "$MAIN" "$HELP_X" "$HELP_Y"
      window_named 'О программе' >/dev/null
      wmctrl -i -c "$MAIN"
      ;;
  esac
  wait_game
  check "start $run, ended by $way: status $STATUS" test "$STATUS" = 0
done
report
