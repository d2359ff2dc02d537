#!/usr/bin/env bash
# What a person sees in a real X server with a window manager: both windows centred by their
# outer frame, the About window's title bar hints, the "+" and the links in colours that stand
# out from the light face, and the main window while About is shown: clicks, keys and hovering
# change no pixel of it, a link reaches the desktop's opener, and after OK it looks and
# answers as before.
set -u
GAME=$1
SHOTS=${2:-}
source "$(dirname "$0")/x11.sh"

# The desktop's opener for a link, in its place: it notes the address it is given, and
# NO_AT_BRIDGE as the game hands it on. The game keeps GTK's accessibility bridge out of its
# own process only; a browser it starts must keep its bridge. It notes too every descriptor
# it was handed beyond the standard three (its own script's, and the copy of its standard
# error that Qt's launcher leaves it, aside): none is the game's.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<OPENER
#!/bin/sh
ls -l /proc/\$\$/fd >"$WORK/descriptors"
echo "\$1 \${NO_AT_BRIDGE-unset}" >>"$WORK/opened"
OPENER
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
unset NO_AT_BRIDGE

start_x || exit 1
start_game || exit 1
read -r SCREEN_W SCREEN_H < <(xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')

# The main window's client area as an image of its own.
client_shot() { # client_shot NAME
  local png
  png=$(shot "$1")
  imagemagick "$png" -crop "${MAIN_WIDTH}x$MAIN_HEIGHT+$CLIENT_X+$CLIENT_Y" +repage "$SHOTS/$1-main.png"
  echo "$SHOTS/$1-main.png"
}
# The pointer well away from the main window, so that nothing of it is hovered.
park_pointer() {
  xdotool mousemove $((SCREEN_W - 5)) $((SCREEN_H - 5))
  wait_still
}

check "the main window's frame is centred on the screen" centred "$MAIN"

# A move with the keyboard: Space on the first digit button, which has the focus at start.
xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
xdotool key --window "$MAIN" space
park_pointer
wait_until 10 board_shows 2 first-move
before_filled=$FILLED
check "Space on the focused first button fills cell 1, and the computer answers" \
  bash -c "[[ '$before_filled' =~ ^1\ [2-9]$ ]]"
before=$(client_shot before)
# The computer's "+" in the lower right corner of its cell. On this light face white would
# hardly be seen: it is drawn in the theme's dark text colour, and nothing of it is white.
reply=${before_filled#1 }
mark_x=$((CLIENT_X + CELL_PITCH * ((reply - 1) % 3) + MARK_LEFT))
mark_y=$((CLIENT_Y + CELL_PITCH * ((reply - 1) / 3) + MARK_TOP))
face=$(count_pixels "$SHOTS/before.png" $((mark_x - 20)) "$mark_y" 16 16 'r>0.85 && g>0.85 && b>0.85')
dark=$(count_pixels "$SHOTS/before.png" "$mark_x" "$mark_y" "$MARK_WIDTH" "$MARK_HEIGHT" 'r<0.35 && g<0.35 && b<0.35')
white=$(count_pixels "$SHOTS/before.png" "$mark_x" "$mark_y" "$MARK_WIDTH" "$MARK_HEIGHT" 'r>0.98 && g>0.98 && b>0.98')
check "the computer's \"+\" in cell $reply is drawn in dark ink on its light face on the screen ($dark dark, $white white pixels; $face of 256 light beside it)" \
  test "$face" -eq 256 -a "$dark" -ge 10 -a "$white" -eq 0

click_at "$MAIN" "$HELP_X" "$HELP_Y" # "?": the pointer stays over it
ABOUT=$(window_named 'О программе')
check "\"?\" opens the About window" test -n "$ABOUT"
wait_until 10 settled "$ABOUT"
check "the About window's frame is centred on the screen at its first showing" centred "$ABOUT"
check "the About window sets no icon of its own" bash -c "xprop -id $ABOUT _NET_WM_ICON | grep -q 'not found'"
check "the main window has its icon" bash -c "xprop -id $MAIN _NET_WM_ICON | grep -q '= '"
# Motif hints: the functions given (flag 1), and among them no close (0x20), no minimise
# (0x8), no maximise (0x10). The window manager may draw its buttons anyway.
check "the About window's hints allow no close, minimise or maximise" \
  bash -c "read -r flags functions _ < <(xprop -id $ABOUT _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g');
           (( (flags & 1) && !(functions & 0x38) ))"

# Out of the way, as a person would move it, so that the whole main window can be seen.
xdotool windowmove --sync "$ABOUT" 0 0 >/dev/null 2>&1
park_pointer
blocked=$(client_shot blocked)
read -r ABOUT_X ABOUT_Y < <(client_origin "$ABOUT")
# Both links (e-mail, then web site, each ending at the text's right edge), over the last 132
# pixels before that edge: blue and underlined.
links=("$((ABOUT_X + TEXT_RIGHT - 132))" "$((ABOUT_Y + EMAIL_TOP))" 132 "$((WEB_TOP + LINE_HEIGHT - EMAIL_TOP))")
blue=$(count_pixels "$SHOTS/blocked.png" "${links[@]}" 'b>0.9 && r<0.25 && g<0.25')
ink=$(count_pixels "$SHOTS/blocked.png" "${links[@]}" 'b<0.35 && r<0.35 && g<0.35')
check "the About window's links are drawn blue on the screen ($blue blue, $ink black pixels)" \
  test "$blue" -ge 150 -a "$ink" -eq 0

# Hover over and click every kind of control, press keys at the main window. Nothing is to
# change, so there is nothing to wait for: the pointer rests on each control as a person's
# would, long enough for a hover or a press to be drawn.
key1="$(key_x 1 1) $(key_y 1 1)"
key5="$(key_x 5 5) $(key_y 5 5)"
new_game="$NEW_GAME_X $NEW_GAME_Y"
exit_button="$EXIT_X $EXIT_Y"
first_move="$((FIRST_MOVE_LEFT + 32)) $FIRST_MOVE_Y"
help_button="$HELP_X $HELP_Y"
cell1="$((CELL_SIZE / 2)) $((CELL_SIZE / 2))"
for point in "$key1" "$key5" "$new_game" "$exit_button" "$first_move" "$help_button" "$SUM_X $SUM_Y" "$RESULT_X $RESULT_Y" "$cell1"; do
  read -r px py <<<"$point"
  xdotool mousemove $((CLIENT_X + px)) $((CLIENT_Y + py))
  sleep 0.1
done
# Each click is followed at once by a Tab, which goes to whichever window the window manager
# has given the keyboard on the click. The last click is on "New Game": were a click to take
# the focus, Space after OK would start a new game.
for point in "$key5" "$first_move" "$RESULT_X $RESULT_Y" "$help_button" "$cell1" "$exit_button" "$new_game"; do
  read -r px py <<<"$point"
  xdotool mousemove $((CLIENT_X + px)) $((CLIENT_Y + py)) click 1 key Tab
  sleep 0.3
done
sleep 0.2
xdotool mousemove $((CLIENT_X + EXIT_X)) $((CLIENT_Y + EXIT_Y)) mousedown 1 # "Exit" held down: no pressed look
sleep 0.4
client_shot held >/dev/null
xdotool mouseup 1
check "a button held down with the mouse while About is shown looks unchanged ($(differing "$blocked" "$SHOTS/held-main.png") pixels differ)" \
  test "$(differing "$blocked" "$SHOTS/held-main.png")" = 0
park_pointer
check "clicks, keys and hovering change no pixel of the main window ($(differing "$blocked" "$(client_shot poked)") pixels differ)" \
  test "$(differing "$blocked" "$SHOTS/poked-main.png")" = 0
check "the About window is still shown" is_mapped "$ABOUT"
check "the game is as it was" test "$(filled_cells "$SHOTS/poked.png")" = "$before_filled"

click_at "$ABOUT" $((TEXT_RIGHT - 17)) $((WEB_TOP + LINE_HEIGHT / 2)) # the web-site link
wait_until 10 test -s "$WORK/opened"
opened=$(cat "$WORK/opened" 2>/dev/null)
check "the web-site link hands its address to the desktop, NO_AT_BRIDGE not passed on ($opened)" \
  bash -c "[[ '$opened' == 'https://'*' unset' ]]"
# What the game was handed itself when started (this script's own descriptors) it may hand on.
for fd in "/proc/$$/fd"/*; do
  echo "${fd##*/} -> $(readlink "$fd")"
done >"$WORK/handed"
games=$(awk -v own="$WORK/bin/xdg-open" '$9 == 2 { err = $11 } $9 > 2 { fd[$9] = $11 }
  END { for (n in fd) if (fd[n] != own && fd[n] != err) print n, "->", fd[n] }' "$WORK/descriptors" |
  grep -vxF -f "$WORK/handed" | paste -sd, -)
check "the program the link starts holds no descriptor of the game's (${games:-none})" test -z "$games"

click_at "$ABOUT" "$OK_X" "$OK_Y"
check "OK hides the About window" wait_until 10 is_unmapped "$ABOUT"
park_pointer
check "after OK the main window looks exactly as before \"?\" ($(differing "$before" "$(client_shot after)") pixels differ)" \
  test "$(differing "$before" "$SHOTS/after-main.png")" = 0
# The focus is where it was: Space places a digit, it does not start a new game.
wait_until 10 has_focus "$MAIN"
xdotool key space
wait_until 10 board_shows 4 after-space
after_filled=$FILLED
check "Space after OK makes the next move in this game ($after_filled)" \
  bash -c "[[ \$(wc -w <<<'$after_filled') -eq 4 && ' $after_filled ' == *' 1 '* ]]"

# A second showing leaves the About window where it was moved to.
click_at "$MAIN" "$HELP_X" "$HELP_Y"
wait_until 10 is_mapped "$ABOUT" && wait_until 10 settled "$ABOUT"
about_frame=$(xprop -id "$ABOUT" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
about_origin=$(client_origin "$ABOUT" 2>/dev/null)
check "the About window reappears where it was left (client at $about_origin, frame $about_frame)" \
  bash -c "read -r x y <<<'$about_origin'; IFS=', ' read -r l _ t _ <<<'$about_frame'; [[ -n \$x && -n \$t && \$((x - l)),\$((y - t)) == 0,0 ]]"
wmctrl -i -c "$MAIN"
wait_game
check "a close request while About is shown ends the game with status 0 ($STATUS)" test "$STATUS" = 0
report
