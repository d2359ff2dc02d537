#!/usr/bin/env bash
# Starts that reach no display: each ends with exactly one line on stderr naming
# what is wrong and status 1, without an abort and without a core file. And
# starts where Qt falls back from a window system that fails to one that works:
# the game shows its window and says nothing of the one that failed.
set -u
GAME=$(realpath "$1")
source "$(dirname "$0")/checks.sh"
new_work
# A runtime directory of its own, as a Wayland session has one, but no compositor in it yet.
RUNTIME=$WORK/runtime
mkdir -m 0700 "$RUNTIME"
# A socket file left behind by a compositor that is gone: connecting to it is refused.
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$RUNTIME/wayland-stale"
# The sanitizers' settings, in a build with them, go through to the game; its
# leak check takes full stacks (Qt's Wayland plugin is unloaded by then, as
# EndToEndWayland has it) and keeps its list of suppressions used to itself, as
# stderr is compared exactly.
sanitizers=()
[[ -n ${ASAN_OPTIONS:-} ]] && sanitizers+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
[[ -n ${LSAN_OPTIONS:-} ]] && sanitizers+=("LSAN_OPTIONS=$LSAN_OPTIONS:print_suppressions=0")
[[ -n ${UBSAN_OPTIONS:-} ]] && sanitizers+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
# An X display number that no server holds.
x=5000
while [[ -e /tmp/.X11-unix/X$x || -e /tmp/.X$x-lock ]]; do x=$((x + 1)); done

# An X server that lets in only the clients that show its key; key files with
# that key, with a wrong one, and none at all.
key=$(mcookie)
# (The server takes every key in its file, whatever display it is filed under.)
xauth -q -f "$WORK/server.keys" add :0 . "$key" 2>/dev/null # "creating the file"
# -noreset: with no client of its own the server resets when a start's first connection
# closes, and may refuse the game's second one, which asks why, while it resets.
start_xvfb 640x480x24 -noreset -auth "$WORK/server.keys" || exit 1
X=$DISPLAY
unset DISPLAY
xauth -q -f "$WORK/right.keys" add "$X" . "$key" 2>/dev/null
xauth -q -f "$WORK/wrong.keys" add "$X" . "$(mcookie)" 2>/dev/null
# And a Wayland compositor, beside the socket of the one that is gone.
XDG_RUNTIME_DIR=$RUNTIME weston --no-config --debug --idle-time=0 --backend=headless-backend.so \
  --socket=wayland-live >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
in_weston() { XDG_RUNTIME_DIR=$RUNTIME WAYLAND_DISPLAY=wayland-live timeout 10 "$@"; }
wait_until 30 in_weston weston-debug -l >/dev/null 2>&1
in_weston weston-debug -l >/dev/null 2>&1 || { echo "weston did not start:"; cat "$WORK/weston.log"; }

# outcome DESCRIPTION PROBLEMS...: counts and reports one start, with what it wrote on stderr.
outcome() {
  local what=$1
  shift
  if [[ $# -eq 0 ]]; then
    passed=$((passed + 1))
    echo "ok: $what${shown:+: $shown}"
  else
    failed=$((failed + 1))
    echo "FAILED: $what: $*; stderr was:"
    cat "$dir/err"
  fi
}

# case_ DESCRIPTION EXPECTED-LINE VARIABLE=VALUE...: runs the game with only these
# variables (and PATH, HOME, XDG_RUNTIME_DIR, the sanitizers') in a folder of its own, in a session
# of its own (no terminal to change); it must end at once with status 1 and
# stderr "ravnosum: EXPECTED-LINE" (a pattern: * stands for any text).
case_() {
  local what=$1 expected=$2 status problems=() shown=
  shift 2
  dir=$(mktemp -d "$WORK/run.XXXX")
  (cd "$dir" && ulimit -c unlimited &&
    exec setsid -w timeout 60 env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$RUNTIME" "${sanitizers[@]}" "$@" "$GAME" \
      >out 2>err)
  status=$?
  [[ $status -eq 1 ]] || problems+=("status $status")
  [[ $(wc -l <"$dir/err") -eq 1 && $(cat "$dir/err") == ravnosum:\ $expected ]] ||
    problems+=("stderr is not the one line \"ravnosum: $expected\"")
  [[ -s $dir/out ]] && problems+=("output on stdout")
  compgen -G "$dir/core*" >/dev/null && problems+=("a core file was left")
  [[ ${#problems[@]} -eq 0 ]] && shown=$(cat "$dir/err")
  outcome "$what" "${problems[@]}"
}

# shown_on x|wayland PID: waits up to 30 s for the game's main window on the X
# server or on weston, while the game runs.
shown_on() {
  SHOWN=
  wait_until 30 shown_or_ended "$@"
  [[ -n $SHOWN ]]
}
shown_or_ended() { # shown_or_ended x|wayland PID: a step of shown_on; SHOWN is set once shown
  has_ended "$2" && return
  case $1 in
    x) DISPLAY="$X" XAUTHORITY="$WORK/right.keys" xdotool search --onlyvisible --pid "$2" >/dev/null 2>&1 ;;
    wayland) in_weston weston-debug scene-graph 2>/dev/null | grep -qF "top-level window 'Игра \"Равносум\"'" ;;
  esac && SHOWN=1
}

# starts DESCRIPTION X|WAYLAND EXPECTED-STDERR VARIABLE=VALUE...: runs the game with only
# PATH, HOME, the sanitizers' settings and these variables; it must show its window there, end with status 0 on
# SIGTERM, and have written exactly EXPECTED-STDERR (nothing, mostly) on stderr.
starts() {
  local what=$1 on=$2 expected=$3 pid status problems=() shown=
  shift 3
  dir=$(mktemp -d "$WORK/run.XXXX")
  (cd "$dir" && exec env -i PATH="$PATH" HOME="$dir" "${sanitizers[@]}" "$@" "$GAME" >out 2>err) &
  pid=$!
  shown_on "$on" "$pid" || problems+=("no window on $on")
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  [[ $status -eq 0 ]] || problems+=("status $status")
  [[ $(cat "$dir/err") == "$expected" ]] || problems+=("stderr is not \"$expected\"")
  [[ -s $dir/out ]] && problems+=("output on stdout")
  outcome "$what" "${problems[@]}"
}

case_ "no display named" "no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set" LANG=C.UTF-8
case_ "a Wayland session with no display named" "no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set" \
  XDG_SESSION_TYPE=wayland
case_ "an X display that does not answer" "cannot open a window: no X server answers on DISPLAY=:$x" DISPLAY=:$x
case_ "Wayland without a compositor" "cannot open a window: no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none; no X display: DISPLAY is not set" \
  WAYLAND_DISPLAY=wayland-none XDG_SESSION_TYPE=wayland
case_ "a compositor that is gone" "cannot open a window: no Wayland compositor answers on WAYLAND_DISPLAY=wayland-stale; no X display: DISPLAY is not set" \
  WAYLAND_DISPLAY=wayland-stale
case_ "neither Wayland nor X answers" \
  "cannot open a window: no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none; no X server answers on DISPLAY=:$x" \
  WAYLAND_DISPLAY=wayland-none DISPLAY=:$x
case_ "an unknown QT_QPA_PLATFORM" \
  'cannot open a window: Qt has no window system called "no-such-system" (QT_QPA_PLATFORM) (Qt has: *xcb*)' \
  QT_QPA_PLATFORM=no-such-system DISPLAY=:$x
case_ "QT_QPA_PLATFORM=wayland without a compositor" \
  "cannot open a window: no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none DISPLAY=:$x
# libwayland says so itself on stderr, past Qt.
case_ "QT_QPA_PLATFORM=wayland without a runtime directory" \
  "cannot open a window: no Wayland compositor can be reached: XDG_RUNTIME_DIR is not set" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=
case_ "QT_QPA_PLATFORM=wayland with a runtime directory that is no absolute path" \
  "cannot open a window: no Wayland compositor can be reached: XDG_RUNTIME_DIR=runtime is not an absolute path" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=runtime
# The compositor lives, but the runtime directory named is not there to hold its socket.
case_ "QT_QPA_PLATFORM=wayland with a runtime directory that does not exist" \
  "cannot open a window: no Wayland compositor can be reached: the folder XDG_RUNTIME_DIR=$WORK/gone does not exist" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-live XDG_RUNTIME_DIR="$WORK/gone"
case_ "QT_QPA_PLATFORM=xcb without DISPLAY" "cannot open a window: no X display: DISPLAY is not set" QT_QPA_PLATFORM=xcb

# An X server that answers and refuses: libxcb writes the server's reason on
# stderr itself, and Qt's X11 plugin says "could not connect" as for no server.
case_ "an X server that refuses a wrong key" \
  "cannot open a window: the X server on DISPLAY=$X refused the connection: Invalid MIT-MAGIC-COOKIE-1 key (keys from XAUTHORITY=$WORK/wrong.keys)" \
  DISPLAY="$X" XAUTHORITY="$WORK/wrong.keys"
case_ "an X server that refuses a client without a key" \
  "cannot open a window: the X server on DISPLAY=$X refused the connection: Authorization required, but no authorization protocol specified (keys from XAUTHORITY=$WORK/none.keys)" \
  DISPLAY="$X" XAUTHORITY="$WORK/none.keys"
case_ "an X server that refuses, XAUTHORITY not set" \
  "cannot open a window: the X server on DISPLAY=$X refused the connection: Authorization required, but no authorization protocol specified (keys from ~/.Xauthority: XAUTHORITY is not set)" \
  DISPLAY="$X"
case_ "a compositor that is gone and an X server that refuses" \
  "cannot open a window: no Wayland compositor answers on WAYLAND_DISPLAY=wayland-stale; the X server on DISPLAY=$X refused the connection: Invalid MIT-MAGIC-COOKIE-1 key (keys from XAUTHORITY=$WORK/wrong.keys)" \
  WAYLAND_DISPLAY=wayland-stale DISPLAY="$X" XAUTHORITY="$WORK/wrong.keys"
case_ "a screen that the X server lacks" "cannot open a window: the X server on DISPLAY=$X.3 has no screen 3" \
  DISPLAY="$X.3" XAUTHORITY="$WORK/right.keys"
case_ "a DISPLAY that names no X display" "cannot open a window: DISPLAY=nowhere does not name an X display (such as :0)" \
  DISPLAY=nowhere

# A scale factor of 0 or below, on an X server that answers: Qt crashes at -1 and shows
# nothing at 0, for good. Any factor above 0 still starts (below, with the fallbacks).
for factor in -1 0 -0.5; do
  case_ "QT_SCALE_FACTOR=$factor" \
    "cannot show the game at QT_SCALE_FACTOR=$factor: the scale factor must be above 0" \
    QT_SCALE_FACTOR=$factor DISPLAY="$X" XAUTHORITY="$WORK/right.keys"
done

# The framebuffer and EGL window systems: Qt's linuxfb opens without a screen
# and would abort at the first window; eglfs gives up in its own words.
if [[ ! -e /dev/fb0 && ! -e /dev/graphics/fb0 ]]; then
  case_ "linuxfb without a framebuffer" \
    "cannot open a window: no framebuffer for linuxfb: neither /dev/fb0 nor /dev/graphics/fb0 exists" QT_QPA_PLATFORM=linuxfb
fi
case_ "linuxfb with a framebuffer that does not exist" \
  "cannot open a window: linuxfb cannot open the framebuffer $WORK/no-fb: No such file or directory" \
  QT_QPA_PLATFORM="linuxfb:fb=$WORK/no-fb"
case_ "linuxfb with a file that is no framebuffer" \
  "cannot open a window: linuxfb cannot use its framebuffer: Error reading fixed information (Inappropriate ioctl for device)" \
  QT_QPA_PLATFORM=linuxfb:fb=/dev/null
echo '{"device": "'"$WORK"'/no-card"}' >"$WORK/kms.json"
case_ "eglfs with a graphics card that does not exist" \
  'cannot open a window: the window system "eglfs" could not start: Could not open DRM device' \
  QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG="$WORK/kms.json"

# linuxfb hides the terminal's cursor and stops its blanking as it opens (on the
# controlling terminal; root's goes to /dev/tty0, so root runs it as nobody): a
# start that fails must leave them as they were, either by never opening it or by
# setting them back. Seen on a pseudo-terminal of its own.
tty=$WORK/tty
mkdir -m 0777 "$tty"
chmod 0711 "$WORK"
install -m 0755 "$GAME" "$tty/ravnosum"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  install -d -m 0700 -o 65534 -g 65534 "$tty/runtime"
else
  mkdir -m 0700 "$tty/runtime"
fi
script -qec "env -i PATH=/usr/bin:/bin HOME=$tty XDG_RUNTIME_DIR=$tty/runtime QT_QPA_PLATFORM=linuxfb:fb=/dev/null \
  ${as_user[*]} $tty/ravnosum" "$tty/typescript" </dev/null >/dev/null 2>&1
status=$?
seen=$(cat -v "$tty/typescript")
after=${seen##*'^[[?25l'}
check "linuxfb's failed start in a terminal ends with status 1 (got $status)" test "$status" = 1
check "linuxfb's failed start in a terminal says why" \
  grep -qF 'ravnosum: cannot open a window: linuxfb cannot use its framebuffer' "$tty/typescript"
cursor_shown() { [[ $after == "$seen" ]] || grep -qF '^[[?25h' <<<"$after"; }
check "the failed start leaves the terminal's cursor shown" cursor_shown

# Qt falls back from a window system that fails to one that works: the game
# starts and says nothing of the one that failed; what else Qt says stays.
starts "X, and a compositor that is gone" x "" \
  WAYLAND_DISPLAY=wayland-stale XDG_RUNTIME_DIR="$RUNTIME" DISPLAY="$X" XAUTHORITY="$WORK/right.keys"
starts "X, and a runtime directory that is no absolute path (libwayland complains itself)" x "" \
  WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=runtime DISPLAY="$X" XAUTHORITY="$WORK/right.keys"
starts "Wayland, and an X server that refuses first (libxcb complains itself)" wayland "" \
  QT_QPA_PLATFORM="xcb;wayland" WAYLAND_DISPLAY=wayland-live XDG_RUNTIME_DIR="$RUNTIME" DISPLAY="$X" XAUTHORITY="$WORK/wrong.keys"
starts "a warning of Qt's own beside the fallback stays" x \
  "Unknown scale factor rounding policy: bogus. Supported values are: Round, Ceil, Floor, RoundPreferFloor, PassThrough." \
  QT_SCALE_FACTOR_ROUNDING_POLICY=bogus WAYLAND_DISPLAY=wayland-stale XDG_RUNTIME_DIR="$RUNTIME" DISPLAY="$X" XAUTHORITY="$WORK/right.keys"
for factor in 0.3 1.25 3; do
  starts "QT_SCALE_FACTOR=$factor starts" x "" QT_SCALE_FACTOR=$factor XDG_RUNTIME_DIR="$RUNTIME" DISPLAY="$X" \
    XAUTHORITY="$WORK/right.keys"
done
report
