#!/usr/bin/env bash
# wayland_resize.sh GAME COMPOSITOR: the main window of fixed size maximised, restored and
# made full screen quickly many times on a Wayland compositor (weston, mutter or kwin), each
# by the means it has: on weston and mutter the maximise box of the title bar Qt draws, clicked
# as fast as a person can (its request is the client's, the compositor may carry it out or
# not); on mutter also its own keyboard shortcuts, on KWin its own scripting. Afterwards the
# game must still be connected, its window at its size on the screen, its keys working, and
# "Exit" must end it with status 0. CLICK_DELAY sets the time between two clicks of the
# maximise box (150 ms unless set).
# With KEEP_WORK=DIR the test's folder (the logs, the game's Wayland trace, the screenshots)
# is copied there at the end.
set -u
GAME=$(realpath "$1")
COMPOSITOR=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
use_layout
new_work
source "$here/compositors.sh"
# shellcheck disable=SC2016 # expanded at the end
[[ -n ${KEEP_WORK:-} ]] && on_exit 'cp -a "$WORK"/. "$KEEP_WORK"/'
start_desktop "$COMPOSITOR" || exit 1
start_atspi
PARK="$((OUTPUT_WIDTH - 40)) $((OUTPUT_HEIGHT - 40))"
ROUNDS=20

# frame N: the main window's frame on the screen, as "left top width height".
frame() { window_frame empty "main$1"; }
# The sizes the compositor asked the window to take: every configure of a size other than
# none (the window's choice) and its own, with how many times, e.g. "1280x1024:3".
asked_sizes() {
  awk '/\] xdg_toplevel@[0-9]+\.configure\(/ { s = $0; sub(/.*configure\(/, "", s); sub(/, array.*/, "", s); sub(/, /, "x", s)
         if (s != "0x0" && s != own) n[s]++ }
       END { for (s in n) printf "%s%s:%d", (k++ ? " " : ""), s, n[s] }' own="${MAIN_WIDTH}x$MAIN_HEIGHT" <(wayland_trace)
}

grab_background empty
launch_desktop_game game wayland
if ! wait_window "$MAIN"; then
  check "$COMPOSITOR: the main window is mapped" false
  report
  exit
fi
read -r left top width height <<<"$(frame 1)"
check "$COMPOSITOR: the main window stands on the screen in a frame of $width x $height at $left,$top" \
  test "${width:-0}" -ge "$MAIN_WIDTH" -a "${width:-0}" -lt $((MAIN_WIDTH + 36)) \
    -a "${height:-0}" -ge "$MAIN_HEIGHT" -a "${height:-0}" -lt $((MAIN_HEIGHT + 48))
side=$(((width - MAIN_WIDTH) / 2))
client_right=$((left + side + MAIN_WIDTH))
client_top=$((top + height - MAIN_HEIGHT - side))
before="$width x $height"
# The size limits the window last gave the compositor, "min max" (the game's one window).
limits() {
  awk '/-> xdg_toplevel@[0-9]+\.set_min_size/ { sub(/.*\(/, ""); sub(/\).*/, ""); min = $0 }
       /-> xdg_toplevel@[0-9]+\.set_max_size/ { sub(/.*\(/, ""); sub(/\).*/, ""); max = $0 }
       END { print min " " max }' <(wayland_trace) | tr -d ','
}
# The size limits the game gave first, to be given again after the rounds: the client area
# from Qt 6.4, the window geometry (its own frame included, as xdg-shell has it) from Qt 6.8.
fixed_limits() { limits | awk -v w="$MAIN_WIDTH" -v h="$MAIN_HEIGHT" '$1 == $3 && $2 == $4 && $1 >= w && $2 >= h'; }
has_fixed_limits() { fixed=$(fixed_limits); [[ -n $fixed ]]; } # sets fixed
wait_until 5 has_fixed_limits

# The maximise box of Qt's title bar, 30 pixels high above the client area, beside its close box.
click_maximise_box() {
  xdotool mousemove $((client_right - 37)) $((client_top - 15)) sleep 0.2 \
    click --repeat "$ROUNDS" --delay "${CLICK_DELAY:-150}" 1 mousemove "${PARK% *}" "${PARK#* }"
}
case $COMPOSITOR in
  weston) click_maximise_box ;;
  mutter)
    # mutter's shortcuts: maximise, restore, and full screen on and off (set up for the test).
    for _ in $(seq $((ROUNDS / 2))); do
      xdotool key super+Up sleep 0.05 key super+Down sleep 0.05 key super+f sleep 0.05 key super+f sleep 0.05
    done
    click_maximise_box
    ;;
  kwin)
    # One state change every 25 ms, each carried to the window before the next.
    kwin_script "
var main = windows().filter(function (c) { return c.pid == $GAME_PID && c.caption == '$MAIN'; })[0];
var steps = [function () { main.setMaximize(true, true); }, function () { main.setMaximize(false, false); },
             function () { main.fullScreen = true; }, function () { main.fullScreen = false; }];
var step = 0;
var timer = new QTimer();
timer.interval = 25;
timer.timeout.connect(function () {
  if (step == steps.length * $ROUNDS) { timer.stop(); done(); return; }
  steps[step % steps.length]();
  step++;
});
timer.start();" >/dev/null
    ;;
esac
# fixed_again: the window's size limits are the first ones again, and the game's conversation
# with the compositor has not grown since the call before (half a second ago): the last
# request was answered.
fixed_again() {
  local last=${TRACE_SIZE:-}
  TRACE_SIZE=$(stat -c %s "$GAME_LOG")
  [[ $(limits) == "$fixed" && $TRACE_SIZE == "$last" ]]
}
main_at_size() { [[ $(window_size "$MAIN") == "${MAIN_WIDTH}x$MAIN_HEIGHT" ]]; }
# The game lets the size go while a maximise is asked for (3 s at most when the compositor
# never carries it out), then fixes it again.
WAIT_STEP=0.5 wait_until 11 fixed_again
wait_until 5 main_at_size
check "$COMPOSITOR: after $ROUNDS rounds the game is still running and connected" alive
check "$COMPOSITOR: its window's size is fixed again: from $(limits | awk '{ print $1 "x" $2 " to " $3 "x" $4 }'), as at first ($fixed)" \
  test -n "$fixed" -a "$(limits)" = "$fixed"
check "$COMPOSITOR: its main window is $MAIN_WIDTH x $MAIN_HEIGHT ($(window_size "$MAIN"); sizes asked for: $(asked_sizes))" \
  main_at_size
read -r _ _ width height <<<"$(frame 2)"
check "$COMPOSITOR: and stands on the screen in its frame of before ($width x $height, was $before)" \
  test "$width x $height" = "$before"
if [[ $COMPOSITOR == kwin ]]; then
  state=$(kwin_script "windows().forEach(function (c) {
    if (c.pid == $GAME_PID) print(c.frameGeometry.width + 'x' + c.frameGeometry.height, c.fullScreen); }); done();")
  check "KWin holds it at that size, not full screen ($state)" test "$state" = "${width}x$height false"
fi
if alive; then
  /usr/bin/python3 "$here/keyboard_game.py" "$GAME_PID" to "Выход"
  check "$COMPOSITOR: the keys still work: Shift+Tab reaches \"Exit\"" test $? = 0
  ASKED=$EPOCHREALTIME
  xdotool key space
  end_within 5
  check "$COMPOSITOR: and Space on it ends the game within $ENDS_WITHIN s with status 0 ($STATUS, $SECONDS_TAKEN s)" \
    awk -v s="$STATUS" -v t="$SECONDS_TAKEN" -v most="$ENDS_WITHIN" 'BEGIN { exit !(s == "0" && t <= most) }'
fi
if [[ $failed -ne 0 ]]; then
  grep -v '^\[' "$GAME_LOG" | tail -n 20
  echo "--- the last of the game's sizes and states, asked and given:"
  grep -E 'configure\(|set_window_geometry|set_m.._size|(un)?set_(maximized|fullscreen)' "$GAME_LOG" | tail -n 30
fi
report
