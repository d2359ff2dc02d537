# Shared by the end-to-end tests in X: a private X server with a window manager, the
# game started in it, and what a person sees of the board. Sourced, not run.
# shellcheck shell=bash

GAME=${GAME:?the path of the built game}
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
use_layout
new_work
SHOTS=${SHOTS:-$WORK}
mkdir -p "$SHOTS"

# start_x [XVFB-ARGUMENTS...]: a display of its own, so that tests can run side by side.
# Under a heavy load (the whole suite runs in parallel) the server and the window manager
# may take a while: each gets 30 s, and what they said is shown when they fail.
# shellcheck disable=SC2120 # most tests start it with no arguments
start_x() {
  start_xvfb 1024x768x24 "$@" || return 1
  for attempt in 1 2; do
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 30 wm_answers && wmctrl -m >/dev/null 2>&1 && return 0
    echo "the window manager did not start (attempt $attempt):" >&2
    cat "$WORK/openbox.log" >&2
    kill "$WM_PID" 2>/dev/null
  done
  return 1
}

# wm_answers: the window manager answers, or has ended (and never will).
wm_answers() { wmctrl -m >/dev/null 2>&1 || has_ended "$WM_PID"; }

# The id of the visible window with exactly this title, the game's own while it runs, waiting
# for it up to 30 s: mutter 48 (Debian 13) draws each X11 frame as a window of a client of its
# own, which carries the title too.
window_named() {
  local of=()
  [[ -n ${GAME_PID:-} ]] && of=(--all --pid "$GAME_PID")
  timeout 30 xdotool search --sync --onlyvisible "${of[@]}" --name "^$1\$" 2>/dev/null | head -n1
}

start_game() {
  launch_game game QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
  MAIN=$(window_named 'Игра "Равносум"')
  [[ -n $MAIN ]] || { echo "the main window did not appear" >&2; return 1; }
  wait_until 10 settled "$MAIN"
  read -r CLIENT_X CLIENT_Y < <(client_origin "$MAIN")
}

# settled WINDOW: the window is viewable, framed by the window manager when one runs (its
# frame extents set), and stands where it stood at the call before.
settled() {
  local now last=${SETTLED_AT:-}
  now=$(client_origin "$1")
  SETTLED_AT=$now
  is_mapped "$1" && [[ $now == "$last" ]] &&
    { [[ -z ${WM_PID:-} ]] || xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }
}

client_origin() { # client_origin WINDOW: "x y" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# centred WINDOW: the window's outer frame (the client area and the frame extents the window
# manager put around it) stands in the middle of the screen, to the pixel.
centred() {
  local x y w h l r t b sw sh dx dy
  read -r x y < <(client_origin "$1")
  read -r w h < <(xwininfo -id "$1" | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r sw sh < <(xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')
  dx=$((x - l - (sw - w - l - r) / 2))
  dy=$((y - t - (sh - h - t - b) / 2))
  echo "frame at $((x - l)),$((y - t)), $((w + l + r)) x $((h + t + b)) on a $sw x $sh screen: $dx,$dy off centre"
  [[ $dx -eq 0 && $dy -eq 0 ]]
}

is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_unmapped() { ! is_mapped "$1"; }
has_focus() { [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]; } # has_focus WINDOW: it has the keyboard

click_at() { # click_at WINDOW X Y: a left click at a point of a window's client area
  local x y
  read -r x y < <(client_origin "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# The cells whose pad is gone, read off a screenshot: a filled cell shows a flat
# panel where the top row of its pad stood (a strip 18 pixels high inside that row).
filled_cells() {
  local png=$1 crops=() cells=() spreads c x y width=$((2 * KEY_PITCH + KEY_SIZE - 4))
  for c in $(seq 9); do
    x=$((CLIENT_X + CELL_PITCH * ((c - 1) % 3) + PAD_INSET + 2))
    y=$((CLIENT_Y + CELL_PITCH * ((c - 1) / 3) + PAD_INSET + 2))
    crops+=('(' -clone 0 -crop "${width}x18+$x+$y" +repage -colorspace Gray ')')
  done
  # One pass over the picture: each cell's strip, and the spread of its grey levels.
  mapfile -t spreads < <(imagemagick "$png" "${crops[@]}" -delete 0 -format '%[fx:standard_deviation]\n' info:)
  for c in $(seq 9); do
    awk -v s="${spreads[c - 1]:-1}" 'BEGIN {exit !(s < 0.01)}' && cells+=("$c")
  done
  echo "${cells[*]}"
}

# board_shows COUNT NAME: the board, shot as NAME, shows COUNT filled cells; FILLED holds
# them (as filled_cells gives them).
board_shows() {
  FILLED=$(filled_cells "$(shot "$2")")
  [[ $(wc -w <<<"$FILLED") -eq $1 ]]
}

# board_settles NAME: the board, shot as NAME, shows the same filled cells as at the call
# before; FILLED holds them.
board_settles() {
  local last=${FILLED-none}
  FILLED=$(filled_cells "$(shot "$1")")
  [[ $FILLED == "$last" ]]
}

# count_pixels PNG X Y W H EXPRESSION: the pixels of a rectangle of the screen for which the
# ImageMagick expression (of r, g, b from 0 to 1) holds.
count_pixels() {
  imagemagick "$1" -crop "$4x$5+$2+$3" +repage -fx "$6" -format '%[fx:round(mean*w*h)]' info:
}

# How many pixels differ between two images of the same size.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
