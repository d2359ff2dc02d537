#!/usr/bin/env bash
# Where the keys go, as a person expects: with no window manager at all, the main window has
# the keyboard as soon as it appears; under openbox, after the About window is minimised (which
# minimises the main window with it) and the game is restored, or the main window is iconified
# and restored while About is shown, the keys go to the About window without a click, and after
# it is closed to the main window. Keys are sent with no target window, to where the X server's
# focus is, as a keyboard's are; the pointer rests off the windows.
# The second argument picks what is tried, so that the tries run side by side: "nowm", or
# the number (0, 1, 2) of one of the openbox cases below.
set -u
GAME=$1
WHAT=$2
source "$(dirname "$0")/x11.sh"

park() { point_at 5 5; }
about_shown() { is_mapped "$ABOUT"; }
about_gone() { ! is_mapped "$ABOUT"; }
press() { xdotool key "$1"; }
# both_hidden: neither window is shown.
both_hidden() { ! is_mapped "$MAIN" && ! is_mapped "$ABOUT"; }
open_about() {
  click_at "$MAIN" "$HELP_X" "$HELP_Y"
  ABOUT=$(window_named 'О программе')
  park
  wait_until 10 has_focus "$ABOUT"
}

# No window manager: nobody but the game itself can give its window the keyboard.
if [[ $WHAT == nowm ]]; then
start_xvfb 1024x768x24 || exit 1
start_game || exit 1
park
press space
wait_until 10 board_shows 2 nowm
now=$FILLED
check "no window manager: Space at once places a digit in cell 1, and the computer answers ($now)" \
  bash -c "[[ '$now' =~ ^1\ [2-9]$ ]]"
open_about
press Return
check "no window manager: Return presses the About window's OK" wait_until 10 about_gone
wait_until 10 has_focus "$MAIN"
press space
wait_until 10 board_shows 4 nowm-after
now=$FILLED
check "no window manager: after OK, Space makes the next move ($now)" test "$(wc -w <<<"$now")" -eq 4
report
exit
fi

start_x || exit 1
cases=(
  "About minimised, restored by activating About|ABOUT|ABOUT"
  "About minimised, restored through the main window|ABOUT|MAIN"
  "the main window iconified while About is shown, then restored|MAIN|MAIN"
)
IFS='|' read -r what minimise activate <<<"${cases[WHAT]}"
start_game || exit 1
park
press space
wait_until 10 board_shows 2 first
now=$FILLED
check "openbox: Space on the new main window places a digit ($now)" test "$(wc -w <<<"$now")" -eq 2
open_about
xdotool windowminimize --sync "${!minimise}" >/dev/null 2>&1
# The window manager hides the other window with it.
wait_until 2 both_hidden
wmctrl -i -a "${!activate}"
check "$what: the About window is shown again" wait_until 10 about_shown
wait_until 10 has_focus "$ABOUT"
press space
check "$what: Space presses the About window's OK" wait_until 10 about_gone
wait_until 10 has_focus "$MAIN"
press space
wait_until 10 board_shows 4 after
now=$FILLED
check "$what: then Space makes a move on the main window ($now)" test "$(wc -w <<<"$now")" -eq 4
report
