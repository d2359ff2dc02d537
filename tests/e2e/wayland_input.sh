#!/usr/bin/env bash
# The game on Wayland with real pointer input: weston runs in a private Xvfb
# (its X11 backend gives it a seat), xdotool moves and clicks the pointer there,
# and weston hands the input to the game, a native Wayland client. The title-bar
# boxes are the ones Qt draws: close is a Wayland close request, maximise a request
# that weston carries out whatever the window's fixed size.
set -u
GAME=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
use_layout
new_work
SHOTS=$WORK
MAIN='Игра "Равносум"'
ABOUT='О программе'
WIDTH=1600 # the compositor's output; wide, so that About seldom lands on the main window
HEIGHT=1200

# The X server that weston draws into and takes its input from; 30 s under load.
start_xvfb $((WIDTH + 100))x$((HEIGHT + 100))x24 || exit 1

# Without a window manager the compositor's window lies at the X screen's origin,
# so X and compositor coordinates are the same.
start_weston --backend=x11-backend.so --use-pixman --width=$WIDTH --height=$HEIGHT || exit 1
# The compositor takes the pointer once it enters its window from outside; weston 14
# (Debian 13) then passes no button on to a client until it has had a first press, given
# on its empty desktop.
point_at $((WIDTH + 50)) $((HEIGHT + 50))
sleep 0.2 # weston follows the pointer once it has seen it outside
point_at 10 $((HEIGHT - 10))
xdotool sleep 0.2 click 1

# rect TITLE: "left top right bottom" of the window's client area on the
# compositor, from its scene graph; nothing while the window is not mapped.
# The client's opaque region is its client area; a surface mapped again may
# not have one yet, so the surface less the frame Qt draws (3 pixels, and the
# 30-pixel title bar on top) stands in for it.
rect() {
  timeout 10 weston-debug scene-graph | awk -v title="top-level window '$1' of" -v pid="PID $GAME_PID," '
    function numbers(line) { gsub(/->/, " ", line); gsub(/[^0-9 -]/, " ", line); split(line, n, " ") }
    /View / { if (mine && pos != "") exit; mine = index($0, title) && index($0, pid); pos = "" }
    mine && /position:/ { numbers($0); pos = (n[1] + 3) " " (n[2] + 30) " " (n[3] - 3) " " (n[4] - 3) }
    mine && /\[opaque:/ { numbers($0); pos = n[1] " " n[2] " " n[3] " " n[4]; exit }
    END { if (pos != "") print pos }'
}
# front: the title of the game window the compositor shows in front.
front() {
  timeout 10 weston-debug scene-graph | awk -v pid="PID $GAME_PID," '
    /View / && index($0, pid) && match($0, /top-level window .* of /) {
      print substr($0, RSTART + 18, RLENGTH - 23); exit }'
}
is_shown() { # is_shown TITLE: the window is mapped; sets LEFT TOP RIGHT BOTTOM
  local r
  r=$(rect "$1")
  read -r LEFT TOP RIGHT BOTTOM <<<"$r"
  [[ -n $r ]]
}
is_gone() { [[ -z $(rect "$1") ]]; } # is_gone TITLE: the window is not mapped
wait_rect() { wait_until 30 is_shown "$1"; } # wait_rect TITLE: waits for the window, as is_shown
wait_gone() { wait_until 30 is_gone "$1"; }  # wait_gone TITLE: waits for the window to be unmapped
# click X Y: a left click at a point of the compositor's output. The pointer rests there a
# moment before and after, as a person's does (see start_game).
click() {
  point_at "$1" "$2"
  xdotool sleep 0.2 click 1 sleep 0.3
}
# The close box Qt draws at the right end of a title bar, 30 pixels high above the client area,
# and the maximise box beside it.
click_close_box() { click $(($3 - 14)) $(($2 - 15)); }
click_maximise_box() { click $(($3 - 37)) $(($2 - 15)); }
size_of() { # size_of TITLE: the window's client area as WxH
  local l t r b
  read -r l t r b <<<"$(rect "$1")"
  echo $((r - l))x$((b - t))
}
inside() { # inside X Y L T R B: whether the point lies in the rectangle (with a margin for the frame)
  (($1 >= $3 - 8 && $1 <= $5 + 8 && $2 >= $4 - 34 && $2 <= $6 + 8))
}
# The screenshots (shot NAME) are taken with the pointer (which weston draws) moved off
# the game's windows first, onto the middle of weston's panel at the top, where no window
# is placed; it may hover nothing then, so it rests a moment.
PARK="$((WIDTH / 2)) 10"
# same_main A B: both pictures show the same main window, About's place (once
# it is shown) left out.
same_main() {
  local mask=() a b
  [[ -n ${A_RIGHT:-} ]] &&
    mask=(-fill black -draw "rectangle $((A_LEFT - 8)),$((A_TOP - 34)) $((A_RIGHT + 8)),$((A_BOTTOM + 8))")
  a=$(imagemagick "$SHOTS/$1.png" "${mask[@]}" -crop "$((M_RIGHT - M_LEFT))x$((M_BOTTOM - M_TOP))+$M_LEFT+$M_TOP" +repage rgb:- | md5sum)
  b=$(imagemagick "$SHOTS/$2.png" "${mask[@]}" -crop "$((M_RIGHT - M_LEFT))x$((M_BOTTOM - M_TOP))+$M_LEFT+$M_TOP" +repage rgb:- | md5sum)
  [[ $a == "$b" ]]
}
differ() { ! same_main "$@"; }
# changes_from BEFORE NAME: the main window, shot as NAME, differs from BEFORE.
changes_from() { shot "$2" >/dev/null && differ "$1" "$2"; }

# start_game RUN: the game started for that run, its output in WORK/game-RUN.log, so that
# the logs shown on a failure hold what each run's game said.
start_game() {
  A_RIGHT=
  launch_game "game-$1" -u DISPLAY QT_SCALE_FACTOR=1
  wait_rect "$MAIN" || return 1
  read -r M_LEFT M_TOP M_RIGHT M_BOTTOM <<<"$LEFT $TOP $RIGHT $BOTTOM"
  # A pause for the game after its window shows. Waits for the windows' pictures instead left
  # the main window's close box at the end of the first run unanswered in about 1 of 14 runs
  # side by side on a busy machine; 490 runs without the pauses, up to 20 side by side or 12
  # held to a few cores, showed it no more: the game's part in that is not known yet.
  sleep 0.5
}
open_about() {
  click $((M_LEFT + HELP_X)) $((M_TOP + HELP_Y))
  wait_rect "$ABOUT" || return 1
  read -r A_LEFT A_TOP A_RIGHT A_BOTTOM <<<"$LEFT $TOP $RIGHT $BOTTOM"
  sleep 0.5 # see start_game
}
# new_game_clears: the game runs, and after "New Game" the main window changes from after_max.
new_game_clears() { kill -0 "$GAME_PID" && wait_until 10 changes_from after_max new_game; }
# Run 1: a click plays, About blocks the main window, both close boxes.
if start_game 1; then
  check "the main window's client area is $MAIN_WIDTH x $MAIN_HEIGHT" \
    test $((M_RIGHT - M_LEFT))x$((M_BOTTOM - M_TOP)) = "${MAIN_WIDTH}x$MAIN_HEIGHT"
  shot before >/dev/null
  click $((M_LEFT + $(key_x 5 5))) $((M_TOP + $(key_y 5 5))) # the centre cell's "5"
  sleep 0.5 # see start_game
  check "a click on a digit plays it" wait_until 10 changes_from before moved
  if open_about; then
    check "\"?\" opens About, in front of the main window" test "$(front)" = "$ABOUT"
    check "About's client area is $ABOUT_WIDTH x $ABOUT_HEIGHT" \
      test $((A_RIGHT - A_LEFT))x$((A_BOTTOM - A_TOP)) = "${ABOUT_WIDTH}x$ABOUT_HEIGHT"
    shot blocked >/dev/null
    # Clicks on controls of every kind that About does not cover.
    for target in "$(key_x 3 1) $(key_y 3 1)" "$(key_x 7 7) $(key_y 7 7)" "$NEW_GAME_X $NEW_GAME_Y" \
      "$((FIRST_MOVE_LEFT + 12)) $FIRST_MOVE_Y" "$EXIT_X $EXIT_Y"; do
      read -r x y <<<"$target"
      inside $((M_LEFT + x)) $((M_TOP + y)) "$A_LEFT" "$A_TOP" "$A_RIGHT" "$A_BOTTOM" || click $((M_LEFT + x)) $((M_TOP + y))
    done
    sleep 1 # nothing is to change: the time a change would take to show
    shot still >/dev/null
    check "the game is still running after clicks on \"Exit\" and the rest" kill -0 "$GAME_PID"
    check "clicks change nothing on the main window while About is shown" same_main blocked still
    check "About is still shown, in front" test "$(front)" = "$ABOUT"
    # Minimised from its title bar, About comes back with a click on the main window.
    click $((A_RIGHT - 60)) $((A_TOP - 15))
    check "About's minimise box hides it" wait_gone "$ABOUT"
    click $((M_LEFT + CELL_PITCH + CELL_SIZE / 2)) $((M_TOP + CELL_PITCH + CELL_SIZE / 2)) # the centre cell
    check "a click on the main window brings About back" wait_rect "$ABOUT"
    # The keys go to About too: Space presses its OK, which has the focus.
    xdotool key space
    check "after a click on the main window, Space presses About's OK" wait_gone "$ABOUT"
    shot after_ok >/dev/null
    check "OK changes nothing on the main window" same_main blocked after_ok
    if open_about; then
      click_close_box "$A_LEFT" "$A_TOP" "$A_RIGHT"
      check "About's close box closes About" wait_gone "$ABOUT"
    else
      check "\"?\" opens About again" false
    fi
    check "and leaves the main window open" test -n "$(rect "$MAIN")"
    # The maximise boxes: weston maximises a window whatever its size, and disconnects
    # one that keeps its own size then. Each window comes back at its size, the game goes on.
    shot before_max >/dev/null
    click_maximise_box "$M_LEFT" "$M_TOP" "$M_RIGHT"
    # The maximise carried out and undone: nothing outside the game tells when, nor that
    # it is over.
    sleep 1
    check "after its maximise box the main window is $MAIN_WIDTH x $MAIN_HEIGHT again" \
      test "$(size_of "$MAIN")" = "${MAIN_WIDTH}x$MAIN_HEIGHT"
    read -r M_LEFT M_TOP M_RIGHT M_BOTTOM <<<"$(rect "$MAIN")"
    shot after_max >/dev/null
    check "and shows what it showed" same_main before_max after_max
    click $((M_LEFT + NEW_GAME_X)) $((M_TOP + NEW_GAME_Y)) # "New Game" clears the board
    check "the game still runs, and \"New Game\" clears the board" new_game_clears
    if open_about; then
      click_maximise_box "$A_LEFT" "$A_TOP" "$A_RIGHT"
      sleep 1 # as for the main window's maximise box
      check "after its maximise box About is $ABOUT_WIDTH x $ABOUT_HEIGHT again, in front" \
        test "$(size_of "$ABOUT") $(front)" = "${ABOUT_WIDTH}x$ABOUT_HEIGHT $ABOUT"
      xdotool key space
      check "and its OK closes it" wait_gone "$ABOUT"
    else
      check "\"?\" opens About a third time" false
    fi
    check "the game is still running after both maximise boxes" kill -0 "$GAME_PID"
  else
    check "\"?\" opens About" false
  fi
  click_close_box "$M_LEFT" "$M_TOP" "$M_RIGHT"
  wait_game
  check "the main window's close box ends the game with status $STATUS" test "$STATUS" = 0
else
  check "the main window appears" false
fi

# close_box_clear: About lies off the main window's close box.
close_box_clear() {
  is_shown "$ABOUT" && ! inside $((M_RIGHT - 14)) $((M_TOP - 15)) "$LEFT" "$TOP" "$RIGHT" "$BOTTOM"
}

# Run 2: the main window's close box while About is shown ends the game too.
if start_game 2 && open_about; then
  if inside $((M_RIGHT - 14)) $((M_TOP - 15)) "$A_LEFT" "$A_TOP" "$A_RIGHT" "$A_BOTTOM"; then
    # About landed on the close box: drag it away by its title bar first.
    xdotool mousemove $((A_LEFT + 60)) $((A_TOP - 15)) sleep 0.2 mousedown 1 sleep 0.2 \
      mousemove $((A_LEFT + 160)) $((A_TOP + 100)) sleep 0.2 mousemove $((M_RIGHT + 300)) $((M_BOTTOM + 300)) sleep 0.2 mouseup 1
    wait_until 10 close_box_clear
  fi
  click_close_box "$M_LEFT" "$M_TOP" "$M_RIGHT"
  wait_game
  check "the main window's close box with About shown ends the game with status $STATUS" test "$STATUS" = 0
else
  check "the main window and About appear" false
fi

[[ $failed -ne 0 && -n ${KEEP_SHOTS:-} ]] && cp "$WORK"/*.png "$KEEP_SHOTS"/
report
