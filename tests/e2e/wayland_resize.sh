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
new_work
source "$here/compositors.sh"
[[ -n ${KEEP_WORK:-} ]] && trap 'cp -a "$WORK"/. "$KEEP_WORK"/; finish_desktop' EXIT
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
         if (s != "0x0" && s != "364x292") n[s]++ }
       END { for (s in n) printf "%s%s:%d", (k++ ? " " : ""), s, n[s] }' <(wayland_trace)
}

grab_background empty
launch_desktop_game game wayland
if ! wait_window "$MAIN"; then
  check "$COMPOSITOR: the main window is mapped" false
  show_logs
  report
  exit
fi
read -r left top width height <<<"$(frame 1)"
check "$COMPOSITOR: the main window stands on the screen in a frame of $width x $height at $left,$top" \
  test "${width:-0}" -ge 364 -a "${width:-0}" -lt 400 -a "${height:-0}" -ge 292 -a "${height:-0}" -lt 340
side=$(((width - 364) / 2))
client_right=$((left + side + 364))
client_top=$((top + height - 292 - side))
before="$width x $height"
# The size limits the window last gave the compositor, "min max" (the game's one window).
limits() {
  awk '/-> xdg_toplevel@[0-9]+\.set_min_size/ { sub(/.*\(/, ""); sub(/\).*/, ""); min = $0 }
       /-> xdg_toplevel@[0-9]+\.set_max_size/ { sub(/.*\(/, ""); sub(/\).*/, ""); max = $0 }
       END { print min " " max }' <(wayland_trace) | tr -d ','
}
# The size limits the game gave first, to be given again after the rounds: the client area
# from Qt 6.4, the window geometry (its own frame included, as xdg-shell has it) from Qt 6.8.
fixed_limits() { limits | awk '$1 == $3 && $2 == $4 && $1 >= 364 && $2 >= 292'; }
for _ in $(seq 50); do
  fixed=$(fixed_limits)
  [[ -n $fixed ]] && break
  sleep 0.1
done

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
# The game lets the size go while a maximise is asked for (3 s at most when the compositor
# never carries it out), then fixes it again.
sleep 1
for _ in $(seq 100); do
  [[ $(limits) == "$fixed" ]] && break
  sleep 0.1
done
for _ in $(seq 50); do
  [[ $(window_size "$MAIN") == 364x292 ]] && break
  sleep 0.1
done
check "$COMPOSITOR: after $ROUNDS rounds the game is still running and connected" alive
check "$COMPOSITOR: its window's size is fixed again: from $(limits | awk '{ print $1 "x" $2 " to " $3 "x" $4 }'), as at first ($fixed)" \
  test -n "$fixed" -a "$(limits)" = "$fixed"
check "$COMPOSITOR: its main window is 364 x 292 ($(window_size "$MAIN"); sizes asked for: $(asked_sizes))" \
  test "$(window_size "$MAIN")" = 364x292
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
  check "$COMPOSITOR: and Space on it ends the game within a second with status 0 ($STATUS, $SECONDS_TAKEN s)" \
    awk -v s="$STATUS" -v t="$SECONDS_TAKEN" 'BEGIN { exit !(s == "0" && t <= 1) }'
fi
if [[ $failed -ne 0 ]]; then
  grep -v '^\[' "$GAME_LOG" | tail -n 20
  echo "--- the last of the game's sizes and states, asked and given:"
  grep -E 'configure\(|set_window_geometry|set_m.._size|(un)?set_(maximized|fullscreen)' "$GAME_LOG" | tail -n 30
fi
report
