#!/usr/bin/env bash
# managers.sh GAME MANAGER WINDOW_TIMES: the game under one of the X11 window managers people
# use (the table below), with its stock settings in a home of its own, on an X server of its
# own (1280 x 1024): both windows centred by their outer frame on the desktop the manager
# leaves free (its panels left out), within a pixel; the keyboard at work on the new main
# window; About opened with a click and closed with a key, and the keyboard at work again
# after it; About shown again where it was left, also after the manager moved it; a close
# request ending the game with status 0. And the game does not wait for the window manager:
# each window is handed to it a few milliseconds after it is made, as under openbox, also
# where the manager leaves a question about its frame unanswered (timed once the manager has
# framed a window of another program, as on a desktop).
set -u
GAME=$1
MANAGER=$2
WINDOW_TIMES=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
source "$here/x11.sh"

# Each manager as it starts on a desktop, and what it does that bears on the game. All but
# KWin tell the desktop they leave free (_NET_WORKAREA); KWin leaves the whole screen.
tells_free=yes
case $MANAGER in
  openbox) manager=(openbox) ;; # tells a window's frame before it is shown; its centre gravity is off by the frame's corner
  xfwm4) manager=(xfwm4) ;; # tells the frame; centre gravity exact
  fluxbox) manager=(fluxbox) ;; # lists the frame request and never answers it; centre gravity exact; its toolbar takes the bottom
  icewm) manager=(icewm) ;; # tells the frame; takes centre gravity as north-west; its taskbar takes the bottom
  mutter) manager=(mutter --x11) ;; # tells the frame, as none for a window with Motif hints (About), then draws one; centre gravity exact; puts a hidden window's client where its frame's corner was
  kwin_x11) manager=(kwin_x11) tells_free=no ;; # takes no frame request; centre gravity exact
  *) echo "unknown window manager $MANAGER" >&2; exit 2 ;;
esac
# How long a window may take from its creation until the window manager takes it in: under
# openbox 3-10 ms, up to 35 on a busy machine; a game that waited for an answer that never
# comes took over 55 ms. The faster of the two windows is held to it, which a busy moment spares.
# The sanitizers' build sets more.
QUICK_MS=${QUICK_MS:-40}

# A home, settings and runtime folder of the test's own, and the D-Bus session's services
# (xfwm4's settings daemon, KWin's) started with this display and home.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache \
  XDG_DATA_HOME=$WORK/home/.local/share XDG_RUNTIME_DIR=$WORK/runtime GSETTINGS_BACKEND=memory
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# -noreset: the checks below connect and leave before the manager has connected, and a
# server that resets as its last client leaves may refuse the manager meanwhile.
start_xvfb 1280x1024x24 -noreset || exit 1
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR \
  GSETTINGS_BACKEND >/dev/null 2>&1
QT_QPA_PLATFORM=xcb "${manager[@]}" >"$WORK/$MANAGER.log" 2>&1 &
WM_PID=$!
# The manager goes first, while its X server still runs: fluxbox, ended together with its
# server, can stay stuck for good. One that does not end within 5 s is killed.
stop_manager() {
  [[ -n $WM_PID ]] || return 0
  kill "$WM_PID" 2>/dev/null
  end_or_kill 5 "$WM_PID"
  WM_PID=
}
TIMES_PID=
# shellcheck disable=SC2016 # expanded at the end
on_exit '[[ -n $TIMES_PID ]] && kill "$TIMES_PID" 2>/dev/null; stop_manager'
# manager_up: the manager names itself and, where it does, has told the desktop it leaves
# free; or it has ended (and never will).
manager_up() {
  if wmctrl -m >/dev/null 2>&1; then
    [[ $tells_free == no ]] && return
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && return
  fi
  has_ended "$WM_PID"
}
wait_until 30 manager_up
if ! wmctrl -m >/dev/null 2>&1; then
  echo "$MANAGER did not start:" >&2
  tail -n 30 "$WORK/$MANAGER.log" >&2
  exit 1
fi
# Its desktop drawn (panels, background) before the game starts.
wait_still

# The desktop the manager leaves free, the whole screen where it tells none: "left top width height".
work_area() {
  if xprop -root _NET_WORKAREA | grep -q =; then
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4
  else
    xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print 0, 0, w, h}'
  fi
}

# top_level WINDOW: the window on the root that holds WINDOW: its manager's frame, or the
# window itself where it has none.
top_level() {
  local window=$1 root parent
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in $(seq 10); do
    parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
    [[ -z $parent || $((parent)) -eq $((root)) ]] && break
    window=$parent
  done
  echo "$window"
}

# The window as it stands on the screen, with the frame its manager put around it: the
# manager's window that holds it, border included (xwininfo's corner is the border's):
# "left top width height".
outer_frame() {
  local frame told
  frame=$(xwininfo -id "$(top_level "$1")" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$2} /^  Height/ {h=$2} /Border width/ {b=$3}
    END {print x, y, w + 2 * b, h + 2 * b}')
  # mutter 48 (Debian 13) makes its frame window larger than the frame it draws, by margins
  # for a shadow and resize handles that show nothing: there the frame it tells of
  # (_NET_FRAME_EXTENTS, around the client area) is the one seen.
  told=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  if [[ -n $told ]]; then
    xwininfo -id "$1" | awk -v told="$told" -v frame="$frame" '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /^  Width/ {w=$2} /^  Height/ {h=$2}
      END { split(told, e, " "); split(frame, f, " ")
            if (f[3] > w + e[1] + e[2] && f[4] > h + e[3] + e[4]) print x - e[1], y - e[3], w + e[1] + e[2], h + e[3] + e[4]
            else print frame }'
  else
    echo "$frame"
  fi
}

# frame_centred WINDOW: the window's frame stands in the middle of the free desktop, within a
# pixel (a frame of odd size cannot stand closer than half a pixel).
frame_centred() {
  local x y w h ax ay aw ah dx dy
  read -r x y w h < <(outer_frame "$1")
  read -r ax ay aw ah < <(work_area)
  # Twice the offset of the frame's centre from the desktop's, in whole pixels.
  dx=$((2 * (x - ax) + w - aw))
  dy=$((2 * (y - ay) + h - ah))
  echo "frame at $x,$y, $w x $h, on a free desktop at $ax,$ay, $aw x $ah:" \
    "$(awk -v dx=$dx -v dy=$dy 'BEGIN {printf "%.1f,%.1f", dx / 2, dy / 2}') off centre"
  [[ ${dx#-} -le 2 && ${dy#-} -le 2 ]]
}

# The size of a window's client area: "WIDTH x HEIGHT".
client_size() { xwininfo -id "$1" | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w " x " h}'; }
size_is() { [[ $(client_size "$1") == "$2" ]]; }
not_maximised() { ! xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED; }
# about_gone: About is off the screen, and the frame it was last shown in too. mutter 48 takes
# the frame away some milliseconds after the window, and a click meanwhile goes to the frame's
# window, whose invisible margins (for a shadow and resize handles) reach over "?" once About
# has been moved there: a click on "?" as soon as the window is gone would be lost.
about_gone() { ! is_mapped "$ABOUT" && ! is_mapped "$ABOUT_FRAME"; }
ABOUT_FRAME= # the window that held About when it was last shown: its frame
# The About window's frame's top left corner: "left,top".
frame_corner() { outer_frame "$ABOUT" | awk '{print $1 "," $2}'; }
# How far About is moved, right and down, to be shown again where it was left.
MovedBy=60
# moved_from LEFT,TOP: About's frame no longer has its corner there, and stands still.
moved_from() { [[ $(frame_corner) != "$1" ]] && settled "$ABOUT"; }
park() { point_at 5 5; }
# press WINDOW KEY: the key, once WINDOW has the keyboard (10 s at most); never to another
# window, where it would make a move the test did not mean.
press() {
  if ! wait_until 10 has_focus "$1"; then
    echo "the keyboard never reached window $1 (it is at $(xdotool getwindowfocus -f 2>/dev/null)): $2 not pressed"
    return 1
  fi
  xdotool key "$2"
}
# shown_again: About is shown, and stands still where the manager put it; ABOUT_FRAME is its frame.
shown_again() {
  wait_until 10 is_mapped "$ABOUT" && wait_until 10 settled "$ABOUT" && ABOUT_FRAME=$(top_level "$ABOUT")
}
# corner_shown: About shown again (as shown_again); CORNER is its frame's top left corner
# ("left,top"), or "not shown".
corner_shown() {
  if shown_again; then CORNER=$(frame_corner); else CORNER="not shown"; fi
}
# moves COUNT NAME: the filled cells come to COUNT within 5 s (a compositing manager on a busy
# machine may show the game's picture late), read off screenshots (as PPM: PNG takes seconds
# to write of mutter's noisy background); prints how many were seen.
moves() {
  local status=0
  WAIT_STEP=0.5 wait_until 5 filled_exactly "$@" || status=1
  echo "$SEEN filled"
  return $status
}
# filled_exactly COUNT NAME: COUNT cells are filled on a screenshot taken now, SEEN of them.
filled_exactly() {
  import -window root "$WORK/$2.ppm"
  SEEN=$(wc -w <<<"$(filled_cells "$WORK/$2.ppm")")
  [[ $SEEN -eq $1 ]]
}
# filled_past COUNT NAME: more cells than COUNT are filled on a screenshot taken now, SEEN of them.
filled_past() {
  import -window root "$WORK/$2.ppm"
  SEEN=$(wc -w <<<"$(filled_cells "$WORK/$2.ppm")")
  [[ $SEEN -gt $1 ]]
}
# moves_past COUNT NAME: more cells than COUNT filled within 5 s (a move may end the game, so
# that the computer does not answer), read as moves reads them; prints how many were seen.
moves_past() {
  local status=0
  wait_until 5 filled_past "$@" || status=1
  echo "$SEEN filled"
  return $status
}

# A window of another program framed first, as on a desktop, where the game's is never the
# manager's first: mutter 48 draws its frames in a client of its own (mutter-x11-frames), whose
# first frame held the game's main window back (on a busy machine 70-110 ms against 17-34
# after another window; an empty Qt window's first is held back as long). The time measured
# below is the game's own.
if ! "$WINDOW_TIMES" frame 30 >"$WORK/first-window" 2>&1; then
  echo "$MANAGER did not frame a first window and give it the keyboard:" >&2
  cat "$WORK/first-window" >&2
  exit 1
fi
echo "a first window: $(cat "$WORK/first-window")"
"$WINDOW_TIMES" 2 60 >"$WORK/times" 2>&1 &
TIMES_PID=$!
wait_until 10 grep -q ready "$WORK/times"
start_game || exit 1
check "$MANAGER: the main window's frame is centred on the free desktop" frame_centred "$MAIN"
park
press "$MAIN" space
check "$MANAGER: Space on the new main window places a digit, and the computer answers" moves 2 first
click_at "$MAIN" "$HELP_X" "$HELP_Y"
ABOUT=$(window_named 'О программе')
check "$MANAGER: \"?\" opens the About window" test -n "$ABOUT"
if [[ -n $ABOUT ]]; then
  shown_again
  check "$MANAGER: the About window's frame is centred on the free desktop" frame_centred "$ABOUT"
  IFS=, read -r left top < <(frame_corner)
  park
  press "$ABOUT" space
  check "$MANAGER: Space presses the About window's OK" wait_until 10 about_gone
  press "$MAIN" space
  check "$MANAGER: then Space makes the next move on the main window" moves 4 after
  # Shown again where it stood, twice, then once more after the manager moved it elsewhere.
  for opening in 2 3; do
    click_at "$MAIN" "$HELP_X" "$HELP_Y"
    park
    corner_shown
    check "$MANAGER: About shown again (opening $opening) stands where it stood ($left,$top, then $CORNER)" \
      test "$CORNER" = "$left,$top"
    press "$ABOUT" space
    wait_until 10 about_gone
  done
  click_at "$MAIN" "$HELP_X" "$HELP_Y"
  shown_again
  wmctrl -i -r "$ABOUT" -e 0,$((left + MovedBy)),$((top + MovedBy)),-1,-1
  wait_until 5 moved_from "$left,$top"
  moved=$(frame_corner)
  check "$MANAGER: the manager moves About as asked (from $left,$top to $moved)" test "$moved" != "$left,$top"
  IFS=, read -r left top <<<"$moved"
  park
  press "$ABOUT" space
  wait_until 10 about_gone
  click_at "$MAIN" "$HELP_X" "$HELP_Y"
  park
  corner_shown
  check "$MANAGER: About shown again after it was moved stands where it was left ($left,$top, then $CORNER)" \
    test "$CORNER" = "$left,$top"
  press "$ABOUT" space
  wait_until 10 about_gone
fi

# The fixed size against a pager's move-and-resize request (_NET_MOVERESIZE_WINDOW) and a
# maximise: the window takes its size back at once, is not left maximised, and the board
# stands whole and at work. The sizes the window had meanwhile are shown, every 20 ms.
fixed=$(client_size "$MAIN")
resize_requests=("-e 0,100,100,200,150" "-b add,maximized_vert,maximized_horz")
for request in "${resize_requests[@]}"; do
  read -ra arguments <<<"$request"
  wmctrl -i -r "$MAIN" "${arguments[@]}"
  seen=$(for _ in $(seq 25); do client_size "$MAIN"; sleep 0.02; done | uniq | paste -sd' ')
  check "$MANAGER: after wmctrl $request the main window is at its size ($fixed; sizes seen: ${seen// x /x})" \
    wait_until 2 size_is "$MAIN" "$fixed"
  check "$MANAGER: and not maximised ($(xprop -id "$MAIN" _NET_WM_STATE))" not_maximised "$MAIN"
done
# shellcheck disable=SC2034 # where filled_cells reads the board
read -r CLIENT_X CLIENT_Y < <(client_origin "$MAIN")
park
press "$MAIN" space
check "$MANAGER: then Space places a digit" moves_past 4 resized

# The time from each window's creation until the manager took it in.
wait "$TIMES_PID"
mapfile -t times < <(grep -v '^ready' "$WORK/times")
echo "created until taken in, ms: ${times[*]//$'\t'/: }"
fastest=$(printf '%s\n' "${times[@]}" | cut -f2 | sort -n | head -n1)
check "$MANAGER: both windows are taken in by the manager (${#times[@]} of 2)" test "${#times[@]}" -eq 2
check "$MANAGER: the faster window is handed to the manager within $QUICK_MS ms (${fastest:-none})" \
  awk -v t="${fastest:-1e9}" -v limit="$QUICK_MS" 'BEGIN {exit !(t < limit)}'

wmctrl -i -c "$MAIN"
wait_game
check "$MANAGER: a close request ends the game with status $STATUS" test "$STATUS" = 0
report
