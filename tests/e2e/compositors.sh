# Shared by the end-to-end tests on the desktops' Wayland compositors: GNOME's mutter, KDE's
# KWin or weston, each nested in a private Xvfb, so that xdotool's keys and clicks there reach
# the compositor as a person's would and it hands them to its clients, and the X screen shows
# what the compositor shows, at its origin. Sourced after checks.sh (and its use_layout and
# new_work), not run.
# shellcheck shell=bash

OUTPUT_WIDTH=1024
OUTPUT_HEIGHT=768
MAIN='Игра "Равносум"'
ABOUT='О программе'

# start_desktop COMPOSITOR [xwayland]: the X server, then COMPOSITOR (mutter, kwin or weston)
# in it on a socket of its own, exported as WAYLAND_DISPLAY; with "xwayland" also its X
# server for X11 clients, as XWAYLAND_DISPLAY. DISPLAY stays the outer X server, the one
# xdotool's input goes to. Each gets 30 s under load; what they said is shown when they fail.
start_desktop() {
  COMPOSITOR=$1
  local x11=${2:-} what=$1 no_x11=(--no-x11)
  [[ -n $x11 ]] && no_x11=()
  # Larger than the compositor's window, which lies at its origin (no window manager), so
  # that the pointer can enter that window from outside: weston follows it only from then on.
  start_xvfb $((OUTPUT_WIDTH + 100))x$((OUTPUT_HEIGHT + 100))x24 || return 1
  if [[ $COMPOSITOR == weston ]]; then
    start_weston --backend=x11-backend.so --use-pixman --width=$OUTPUT_WIDTH --height=$OUTPUT_HEIGHT \
      ${x11:+--xwayland} || return 1
  else
    export XDG_RUNTIME_DIR=$WORK/runtime WAYLAND_DISPLAY=wayland-ravnosum XDG_SESSION_TYPE=wayland
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    # The compositors' settings and caches stay in the test's own folder.
    mkdir -p "$WORK/config" "$WORK/cache" "$WORK/data"
    # Mesa's software renderer on one thread: the suite runs many compositors side by side.
    local own=(XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" XDG_DATA_HOME="$WORK/data" LP_NUM_THREADS=1)
    case $COMPOSITOR in
      mutter)
        # GSettings from a key file in the test's folder (its keyboard shortcuts).
        mkdir -p "$WORK/config/glib-2.0/settings"
        cat >"$WORK/config/glib-2.0/settings/keyfile" <<'EOF'
[org/gnome/desktop/wm/keybindings]
toggle-fullscreen=['<Super>f']
EOF
        env "${own[@]}" GSETTINGS_BACKEND=keyfile MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_WIDTH}x$OUTPUT_HEIGHT \
          mutter --nested --wayland --wayland-display="$WAYLAND_DISPLAY" "${no_x11[@]}" >"$WORK/mutter.log" 2>&1 &
        ;;
      kwin)
        # KWin's binary carries a file capability that makes it refuse to start outside a
        # login session; a copy has none. Its name must stay kwin_wayland: KWin loads its
        # own Qt platform only into a program of that name. The program it starts once it
        # runs tells which X display its XWayland serves.
        mkdir -p "$WORK/bin"
        cp /usr/bin/kwin_wayland "$WORK/bin/kwin_wayland"
        # shellcheck disable=SC2016 # $DISPLAY is the announcing program's own
        printf '#!/bin/sh\necho "$DISPLAY" >"%s/xwayland.display"\nexec sleep infinity\n' "$WORK" >"$WORK/bin/announce"
        chmod +x "$WORK/bin/announce"
        env "${own[@]}" QT_LOGGING_RULES="kwin_scripting=true" "$WORK/bin/kwin_wayland" --x11-display "$DISPLAY" \
          --socket "$WAYLAND_DISPLAY" --width $OUTPUT_WIDTH --height $OUTPUT_HEIGHT \
          --no-lockscreen ${x11:+--xwayland} "$WORK/bin/announce" >"$WORK/kwin.log" 2>&1 &
        ;;
      *) echo "unknown compositor $COMPOSITOR" >&2; return 1 ;;
    esac
    WESTON_PID=$! # stopped by stop_desktop
    wait_until 30 compositor_answers
    if [[ ! -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; then
      echo "$what did not start:" >&2
      tail -n 30 "$WORK/$what.log" >&2
      return 1
    fi
  fi
  XWAYLAND_DISPLAY=
  if [[ -n $x11 ]]; then
    wait_until 30 xwayland_answers
    if [[ -z $XWAYLAND_DISPLAY ]]; then
      echo "$what started no XWayland:" >&2
      tail -n 30 "$WORK/$what.log" >&2
      return 1
    fi
  fi
  # The compositor takes the pointer once it enters its window from outside.
  point_at $((OUTPUT_WIDTH + 50)) $((OUTPUT_HEIGHT + 50))
  point_at $((OUTPUT_WIDTH - 40)) $((OUTPUT_HEIGHT - 40))
}

# compositor_answers: the compositor's socket is there, or the compositor has ended (and
# never will answer).
compositor_answers() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || has_ended "$WESTON_PID"; }

# xwayland_answers: the compositor's XWayland named its display, as XWAYLAND_DISPLAY, and
# answers there (else XWAYLAND_DISPLAY is empty).
xwayland_answers() {
  local keys
  case $COMPOSITOR in
    mutter) XWAYLAND_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$WORK/mutter.log") ;;
    kwin) XWAYLAND_DISPLAY=$(cat "$WORK/xwayland.display" 2>/dev/null) ;;
    weston) XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log") ;;
  esac
  # mutter's XWayland takes clients with the key it wrote into the runtime folder.
  if [[ $COMPOSITOR == mutter ]]; then
    keys=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    [[ -e ${keys[0]} ]] && export XAUTHORITY=${keys[0]}
  fi
  [[ -n $XWAYLAND_DISPLAY ]] && DISPLAY=$XWAYLAND_DISPLAY xwininfo -root >/dev/null 2>&1 && return
  XWAYLAND_DISPLAY=
  return 1
}

# stop_desktop: the ending of a test that started a desktop, before the servers are stopped.
# The game goes first, then the compositor gets 2 s to end (mutter with XWayland at times
# waits half a minute on its way out), and is killed if it has not.
stop_desktop() {
  [[ -n $GAME_PID ]] && kill -KILL "$GAME_PID" 2>/dev/null
  if [[ -n ${WESTON_PID:-} ]] && kill "$WESTON_PID" 2>/dev/null; then
    end_or_kill 2 "$WESTON_PID"
  fi
}
on_exit stop_desktop

# launch_desktop_game LOG [wayland|xwayland] [VARIABLE=VALUE | -u VARIABLE]...: the game
# as a native Wayland client, its conversation with the compositor traced into WORK/LOG.log
# (what it asks for and what it is told), or as an X11 client of XWayland.
launch_desktop_game() {
  local log=$1 how=$2
  shift 2
  GAME_LOG=$WORK/$log.log
  if [[ $how == xwayland ]]; then
    launch_game "$log" DISPLAY="$XWAYLAND_DISPLAY" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$@"
  else
    launch_game "$log" -u DISPLAY WAYLAND_DEBUG=client QT_SCALE_FACTOR=1 "$@"
  fi
  GAME_HOW=$how
}

# wayland_trace: the game's conversation with the compositor in WORK/LOG.log as libwayland
# 1.21 (Debian 12) writes it: 1.23 (Debian 13) puts the event queue's name in braces after
# the time stamp and names an object interface#id where 1.21 wrote interface@id.
wayland_trace() { sed -E 's/^(\[[^]]*\]) +\{[^}]*\} +/\1 /; s/\b([A-Za-z_][A-Za-z0-9_]*)#([0-9]+)/\1@\2/g' "$GAME_LOG"; }

# windows: the game's mapped top-level windows, one a line: "WIDTH HEIGHT TITLE", their
# client areas. For a Wayland client, read off its trace: the window geometry it last gave
# each of its toplevels (less the frame Qt draws itself, where it draws one), while the
# toplevel exists; for an X11 client, the X server's viewable windows of this title.
windows() {
  if [[ $GAME_HOW == xwayland ]]; then
    local id title
    for title in "$MAIN" "$ABOUT"; do
      for id in $(DISPLAY=$XWAYLAND_DISPLAY xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^$title\$" 2>/dev/null); do
        DISPLAY=$XWAYLAND_DISPLAY xwininfo -id "$id" | awk -v t="$title" '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h, t}'
      done
    done
    return
  fi
  awk '
    function id(s) { sub(/^[^@]*@/, "", s); sub(/[^0-9].*/, "", s); return s }
    # Each line starts with a time stamp in brackets, padded with spaces, and an arrow
    # for a request: the fields are taken after them.
    { sub(/^\[[^]]*\] */, ""); sent = sub(/^-> /, ""); $0 = "- " (sent ? "->" : "<-") " " $0 }
    # The compositor draws the frames: it answered a decoration request with "server side".
    $3 ~ /^zxdg_toplevel_decoration_v1@[0-9]+\.configure\(2\)/ { server_frames = 1 }
    $2 != "->" { next }
    $3 ~ /^xdg_surface@[0-9]+\.get_toplevel/ { top = $0; sub(/.*xdg_toplevel@/, "", top); sub(/\).*/, "", top)
                                              surface[top] = id($3); live[top] = 1; title[top] = "" }
    $3 ~ /^xdg_toplevel@[0-9]+\.set_title/ { t = $0; sub(/[^(]*\("/, "", t); sub(/"\)$/, "", t); title[id($3)] = t }
    $3 ~ /^xdg_toplevel@[0-9]+\.destroy/ { delete live[id($3)] }
    $3 ~ /^xdg_surface@[0-9]+\.set_window_geometry/ { r = $0; sub(/.*\(/, "", r); sub(/\).*/, "", r); geometry[id($3)] = r }
    END {
      for (top in live) {
        if (title[top] == "" || geometry[surface[top]] == "") continue
        split(geometry[surface[top]], g, /, */)
        # Qt draws a frame of 3 pixels, with a title bar of 30 on top, unless the compositor does.
        if (server_frames) print g[3], g[4], title[top]; else print g[3] - 6, g[4] - 33, title[top]
      }
    }' <(wayland_trace)
}

# window_size TITLE: "WxH" of the game's mapped window of this title, or nothing.
window_size() { windows | awk -v t="$1" '{ w = $1; h = $2; $1 = $2 = ""; sub(/^  /, "") } $0 == t { print w "x" h; exit }'; }

# has_keyboard TITLE: the compositor has given the keyboard to the game's window of this title.
# For a native Wayland client read off its trace: its last wl_keyboard.enter, with no leave
# since, is on the surface of the toplevel of that title; for an X11 client the window has
# XWayland's input focus.
has_keyboard() {
  if [[ $GAME_HOW == xwayland ]]; then
    [[ $(DISPLAY=$XWAYLAND_DISPLAY xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]
    return
  fi
  awk -v t="$1" '
    function id(s, what) { sub(".*" what "@", "", s); sub(/[^0-9].*/, "", s); return s }
    / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { surface[id($0, "xdg_surface")] = id($0, "wl_surface") }
    / -> xdg_surface@[0-9]+\.get_toplevel\(/ { shown[id($0, "xdg_toplevel")] = surface[id($0, "xdg_surface")] }
    / -> xdg_toplevel@[0-9]+\.set_title\(/ { s = $0; sub(/[^(]*\("/, "", s); sub(/"\)$/, "", s); title[shown[id($0, "xdg_toplevel")]] = s }
    /] wl_keyboard@[0-9]+\.enter\(/ { focus = id($0, "wl_surface") }
    /] wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
    END { exit !(focus != "" && title[focus] == t) }' <(wayland_trace)
}

# window_is TITLE [gone]: the window is mapped (with "gone": it is not).
window_is() {
  if [[ -n $(window_size "$1") ]]; then [[ ${2:-} != gone ]]; else [[ ${2:-} == gone ]]; fi
}
# wait_window TITLE [gone]: waits up to 30 s for the window to be mapped (or unmapped).
wait_window() { wait_until 30 window_is "$@"; }

# grab NAME: the whole X screen, as the compositor shows it, in WORK/NAME.ppm (written
# uncompressed: a PNG of a nested mutter's shaded background takes seconds); its path printed.
# The pointer is moved to PARK first. A picture that must have settled is grabbed until it
# holds still (grab_background, window_frame), three tenths of a second apart.
grab() {
  point_at "${PARK% *}" "${PARK#* }"
  import -window root "$WORK/$1.ppm"
  echo "$WORK/$1.ppm"
}

# grab_background NAME: the screen as the compositor shows it with no window, grabbed as NAME
# once it holds still (the same three times in a row, and under mutter its background drawn,
# which is never black there), 30 s at most.
grab_background() {
  GRABBED='' SAME=0
  WAIT_STEP=0.3 wait_until 30 background_still "$1"
}
background_still() { # background_still NAME: a step of grab_background
  local now
  grab "$1" >/dev/null
  now=$(md5sum <"$WORK/$1.ppm")
  if [[ $now == "$GRABBED" ]]; then SAME=$((SAME + 1)); else SAME=0; fi
  GRABBED=$now
  [[ $COMPOSITOR == mutter ]] &&
    [[ $(imagemagick "$WORK/$1.ppm" -format "%[fx:p{$((OUTPUT_WIDTH / 2)),$((OUTPUT_HEIGHT / 2))}.intensity > 0]" info:) != 1 ]] &&
    return 1
  ((SAME >= 2))
}

# window_frame BACKGROUND NAME: "LEFT TOP WIDTH HEIGHT" of the one window on the screen but
# for the BACKGROUND screenshot, its frame drawn around its client area of WIDTH x HEIGHT,
# once it stands drawn (the same on two screenshots in a row, and no smaller than its client
# area), 9 s at most; the last screenshot is NAME.
window_frame() {
  FRAME_NOW=
  WAIT_STEP=0.3 wait_until 9 frame_stands "$@"
  echo "$FRAME_NOW"
}
frame_stands() { # frame_stands BACKGROUND NAME: a step of window_frame
  local previous=$FRAME_NOW w h
  FRAME_NOW=$(frame_on_screen "$WORK/$1.ppm" "$(grab "$2")")
  read -r _ _ w h <<<"$FRAME_NOW"
  [[ $FRAME_NOW == "$previous" ]] &&
    ((w >= MAIN_WIDTH && h >= MAIN_HEIGHT && w < MAIN_WIDTH + 36 && h < MAIN_HEIGHT + 48))
}

# frame_on_screen BEFORE AFTER: "LEFT TOP WIDTH HEIGHT" of what differs between two
# screenshots: a window that appeared between them, with the frame drawn around it. Under
# weston its panel (and the clock on it) is left out: no window is placed there.
frame_on_screen() {
  local panel=0
  [[ $COMPOSITOR == weston ]] && panel=32
  imagemagick "$1" "$2" -compose difference -composite -colorspace gray -threshold 10% \
    -fill black -draw "rectangle 0,0 $OUTPUT_WIDTH,$panel" -format '%@' info: |
    awk -F'[x+]' '{ print $3, $4, $1, $2 }'
}

# alive: the game is still running, and never lost its connection to the compositor.
alive() {
  kill -0 "$GAME_PID" 2>/dev/null && ! grep -q -E 'protocol error|Wayland connection broke|error [0-9]+: ' "$GAME_LOG"
}

# How soon a close must end the game, in seconds: one; the sanitizers' build sets more, as
# LeakSanitizer scans the heap at the end, with full stacks for every allocation.
ENDS_WITHIN=${ENDS_WITHIN:-1}

# end_within SECONDS: waits for the game to end; STATUS is its exit status, or "running" (then
# it is killed), and SECONDS_TAKEN the time it took since ASKED (an EPOCHREALTIME set when the
# game was asked to end), or since the call; for a native Wayland client ENDING tells where
# that time went (ending_times).
# shellcheck disable=SC2034 # STATUS, SECONDS_TAKEN and ENDING are the sourcing script's
end_within() {
  local start=${ASKED:-$EPOCHREALTIME}
  ASKED=
  WAIT_STEP=0.01 wait_until "$1" has_ended "$GAME_PID"
  SECONDS_TAKEN=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
  ENDING=
  [[ ${GAME_HOW:-} == wayland ]] && ENDING=$(ending_times "$start")
  if kill -0 "$GAME_PID" 2>/dev/null; then
    STATUS=running
    show_stacks "$GAME_PID"
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
  else
    wait "$GAME_PID"
    STATUS=$?
  fi
  GAME_PID=
}

# ending_times ASKED: where the time since ASKED (an EPOCHREALTIME) went, read off the game's
# Wayland trace, whose time stamps are the real time's microseconds modulo 2^32, in
# milliseconds: "input at A, window gone at B, last request at C" in seconds since ASKED; the
# input is the first key or button the game was given since, the window gone its first
# toplevel destroyed since, the last request the end of its teardown.
ending_times() {
  wayland_trace | awk -v asked="$(awk -v t="$1" 'BEGIN { printf "%.3f", (t * 1000000 % 4294967296) / 1000 }')" '
    function since(ms, d) { d = ms - asked; if (d < -2147483.648) d += 4294967.296; return d / 1000 }
    !match($0, /^\[ *[0-9]+\.[0-9]+\]/) { next }
    { t = since(substr($0, 2, RLENGTH - 2) + 0) }
    t < 0 { next }
    input == "" && /] (wl_keyboard@[0-9]+\.key|wl_pointer@[0-9]+\.button)\(/ { input = t }
    gone == "" && / -> xdg_toplevel@[0-9]+\.destroy\(/ { gone = t }
    / -> / { last = t }
    END { printf "input at %s, window gone at %s, last request at %s", f(input), f(gone), f(last) }
    function f(t) { return t == "" ? "-" : sprintf("%.2f", t) }'
}

# kwin_script JAVASCRIPT: runs a script in KWin (its own scripting: the windows it holds,
# their states), which calls done() when it has finished; what it prints with print() is
# returned, a line each. It gets 10 s. windows() gives the windows KWin holds: KWin 6
# (Debian 13) names that list windowList and a loaded script /Scripting/ScriptID, KWin 5
# clientList and /ID.
kwin_script() {
  local file=$WORK/script$RANDOM.js id mark=$RANDOM$RANDOM path
  printf 'function done() { print("end %s"); }\nfunction windows() { return workspace.windowList ? workspace.windowList() : workspace.clientList(); }\nprint("begin %s");\n%s\n' \
    "$mark" "$mark" "$1" >"$file"
  id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$file" | awk '/int32/ {print $2}')
  [[ -n $id ]] || return 1
  for path in "/Scripting/Script$id" "/$id"; do
    dbus-send --session --print-reply --dest=org.kde.KWin "$path" org.kde.kwin.Script.run >/dev/null 2>&1 && break
  done
  WAIT_STEP=0.05 wait_until 10 grep -q "js: end $mark" "$WORK/kwin.log"
  dbus-send --session --print-reply --dest=org.kde.KWin "$path" org.kde.kwin.Script.stop >/dev/null 2>&1
  sed -n "/js: begin $mark/,/js: end $mark/p" "$WORK/kwin.log" | sed '1d;$d; s/^js: //'
}
