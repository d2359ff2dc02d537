#!/usr/bin/env bash
# desktops_wayland.sh GAME COMPOSITOR HOW PART: the game on GNOME's or KDE's compositor (mutter
# or kwin), as a native Wayland client (HOW "wayland") or through XWayland ("xwayland"), with
# a person's keys and clicks (compositors.sh). PART "play": both windows mapped at their
# sizes, a whole game by keyboard, About opened with a click and closed with a key, then
# "Exit" by keyboard. PART "closes": every other way to end the game, each in a start of its
# own. Every way must end the game within a second with status 0.
# With KEEP_WORK=DIR the test's folder (the logs, the game's Wayland trace, the screenshots)
# is copied there at the end.
set -u
GAME=$(realpath "$1")
COMPOSITOR=$2
HOW=$3
PART=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
use_layout
new_work
source "$here/compositors.sh"
# shellcheck disable=SC2016 # expanded at the end
[[ -n ${KEEP_WORK:-} ]] && on_exit 'cp -a "$WORK"/. "$KEEP_WORK"/'
servers=()
[[ $HOW == xwayland ]] && servers=(xwayland)
start_desktop "$COMPOSITOR" "${servers[@]}" || exit 1
start_atspi
where="$COMPOSITOR, $HOW"
PARK="$((OUTPUT_WIDTH - 40)) $((OUTPUT_HEIGHT - 40))"
grab_background empty

# background_again: waits until the screen shows the empty desktop again (a busy compositor
# may still show the last game's windows for a while); if it never does, the desktop itself
# changed, and is grabbed afresh. The main window is found as what differs from it.
background_again() {
  WAIT_STEP=0.3 wait_until 3 shows_empty || grab_background empty
}
shows_empty() { grab now >/dev/null && cmp -s "$WORK/now.ppm" "$WORK/empty.ppm"; }

# start N: the game started and its main window mapped; sets FRAME (the main window as it
# stands on the screen: left top width height) and CLIENT_X CLIENT_Y (its client area's corner).
start() {
  (($1 > 1)) && background_again
  launch_desktop_game "game$1" "$HOW"
  wait_window "$MAIN" || return 1
  read -r -a FRAME <<<"$(window_frame empty "main$1")"
  # The frame's sides are alike, whatever is above the client area is its title bar.
  local side=$(((FRAME[2] - MAIN_WIDTH) / 2))
  CLIENT_X=$((FRAME[0] + side))
  CLIENT_Y=$((FRAME[1] + FRAME[3] - MAIN_HEIGHT - side))
}
# click X Y: a left click at a point of the main window's client area, the pointer resting
# there a moment first (as in wayland_input.sh), then parked.
click() {
  point_at $((CLIENT_X + $1)) $((CLIENT_Y + $2))
  xdotool sleep 0.2 click 1 mousemove "${PARK% *}" "${PARK#* }"
}
open_about() {
  click "$HELP_X" "$HELP_Y"
  wait_window "$ABOUT"
}
# The main window's close box, at the right end of the title bar drawn above the client area.
click_close_box() {
  xdotool mousemove $((FRAME[0] + FRAME[2] - CLOSE_BOX_RIGHT)) $((FRAME[1] + (CLIENT_Y - FRAME[1]) / 2)) sleep 0.2
  ASKED=$EPOCHREALTIME
  xdotool click 1
}
ended() { # ended HOW: the game ended within ENDS_WITHIN seconds of being asked, with status 0
  end_within 5
  check "$where: $1 ends the game within $ENDS_WITHIN s with status 0 ($STATUS, ${SECONDS_TAKEN} s${ENDING:+: $ENDING})" \
    awk -v s="$STATUS" -v t="$SECONDS_TAKEN" -v most="$ENDS_WITHIN" 'BEGIN { exit !(s == "0" && t <= most) }'
}

case $PART in
play)
  if ! start 1; then
    check "$where: the main window is mapped" false
  else
    check "$where: the main window's client area is $MAIN_WIDTH x $MAIN_HEIGHT ($(window_size "$MAIN"))" \
      test "$(window_size "$MAIN")" = "${MAIN_WIDTH}x$MAIN_HEIGHT"
    check "$where: it stands on the screen, in a frame $((FRAME[2])) x $((FRAME[3])) (${FRAME[*]})" \
      test "${FRAME[2]:-0}" -ge "$MAIN_WIDTH" -a "${FRAME[3]:-0}" -ge "$MAIN_HEIGHT"
    /usr/bin/python3 "$here/keyboard_game.py" "$GAME_PID"
    check "$where: a whole game played by keyboard" test $? = 0
    if open_about; then
      check "$where: \"?\" opens About, its client area $ABOUT_WIDTH x $ABOUT_HEIGHT ($(window_size "$ABOUT"))" \
        test "$(window_size "$ABOUT")" = "${ABOUT_WIDTH}x$ABOUT_HEIGHT"
      # A person presses Return once About is the window in front, with the keyboard.
      check "$where: About takes the keyboard" wait_until 10 has_keyboard "$ABOUT"
      xdotool key Return
      check "$where: Return presses About's OK and closes About" wait_window "$ABOUT" gone
    else
      check "$where: \"?\" opens About" false
    fi
    # The keys are the main window's again.
    /usr/bin/python3 "$here/keyboard_game.py" "$GAME_PID" to "Выход"
    check "$where: after About, Shift+Tab reaches \"Exit\"" test $? = 0
    ASKED=$EPOCHREALTIME
    xdotool key space
    ended "\"Exit\" by keyboard"
  fi
  ;;
closes)
  # What the compositor draws beside the close box, from the frame's right end.
  case $COMPOSITOR-$HOW in
    mutter-wayland) CLOSE_BOX_RIGHT=17 ;; # Qt's own title bar
    *) CLOSE_BOX_RIGHT=18 ;;
  esac
  n=0
  for way in alt+F4 close-box-with-about sigterm-with-about sigint sighup; do
    n=$((n + 1))
    if ! start "$n"; then
      check "$where: start $n maps the main window" false
      continue
    fi
    case $way in
      alt+F4) ASKED=$EPOCHREALTIME; xdotool key alt+F4; ended "Alt+F4, the compositor's close" ;;
      close-box-with-about)
        open_about || check "$where: About opens before the close box (main window at ${FRAME[*]})" false
        click_close_box
        ended "the main window's close box while About is shown"
        ;;
      sigterm-with-about)
        open_about || check "$where: About opens before SIGTERM (main window at ${FRAME[*]})" false
        ASKED=$EPOCHREALTIME
        kill -TERM "$GAME_PID"
        ended "SIGTERM while About is shown"
        ;;
      sigint) ASKED=$EPOCHREALTIME; kill -INT "$GAME_PID"; ended "SIGINT" ;;
      sighup) ASKED=$EPOCHREALTIME; kill -HUP "$GAME_PID"; ended "SIGHUP" ;;
    esac
  done
  ;;
esac
report
