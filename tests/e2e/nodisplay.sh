#!/usr/bin/env bash
# Starts that reach no display: each ends with one line on stderr naming what is
# missing and status 1, without an abort and without a core file.
set -u
GAME=$(realpath "$1")
source "$(dirname "$0")/checks.sh"
new_work
# A runtime directory of its own, as a Wayland session has one, but no compositor in it.
RUNTIME=$WORK/runtime
mkdir -m 0700 "$RUNTIME"
# A socket file left behind by a compositor that is gone: connecting to it is refused.
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$RUNTIME/wayland-stale"
# An X display number that no server holds.
x=5000
while [[ -e /tmp/.X11-unix/X$x || -e /tmp/.X$x-lock ]]; do x=$((x + 1)); done

# case DESCRIPTION EXPECTED-TEXT VARIABLE=VALUE...: runs the game with only these
# variables (and PATH, HOME, XDG_RUNTIME_DIR) in a folder of its own.
case_() {
  local what=$1 expected=$2 dir status lines problems=()
  shift 2
  dir=$(mktemp -d "$WORK/run.XXXX")
  (cd "$dir" && ulimit -c unlimited &&
    exec timeout 60 env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$RUNTIME" "$@" "$GAME" >out 2>err)
  status=$?
  lines=$(wc -l <"$dir/err")
  [[ $status -eq 1 ]] || problems+=("status $status")
  [[ $lines -eq 1 ]] || problems+=("$lines lines on stderr")
  grep -q '^ravnosum: ' "$dir/err" || problems+=("no line of the program's own")
  grep -qF -- "$expected" "$dir/err" || problems+=("does not say \"$expected\"")
  [[ -s $dir/out ]] && problems+=("output on stdout")
  compgen -G "$dir/core*" >/dev/null && problems+=("a core file was left")
  if [[ ${#problems[@]} -eq 0 ]]; then
    passed=$((passed + 1))
    echo "ok: $what: $(cat "$dir/err")"
  else
    failed=$((failed + 1))
    echo "FAILED: $what: ${problems[*]}; stderr was:"
    cat "$dir/err"
  fi
}

case_ "no display named" "neither WAYLAND_DISPLAY nor DISPLAY is set" LANG=C.UTF-8
case_ "a Wayland session with no display named" "neither WAYLAND_DISPLAY nor DISPLAY is set" XDG_SESSION_TYPE=wayland
case_ "an X display that does not answer" "no X server answers on DISPLAY=:$x" DISPLAY=:$x
case_ "Wayland without a compositor" "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none" \
  WAYLAND_DISPLAY=wayland-none XDG_SESSION_TYPE=wayland
case_ "a compositor that is gone" "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-stale" \
  WAYLAND_DISPLAY=wayland-stale
case_ "neither Wayland nor X answers" "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none; no X server answers on DISPLAY=:$x" \
  WAYLAND_DISPLAY=wayland-none DISPLAY=:$x
case_ "an unknown QT_QPA_PLATFORM" 'Qt has no window system called "no-such-system" (QT_QPA_PLATFORM)' \
  QT_QPA_PLATFORM=no-such-system DISPLAY=:$x
case_ "QT_QPA_PLATFORM=wayland without a compositor" "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-none" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none DISPLAY=:$x
case_ "QT_QPA_PLATFORM=xcb without DISPLAY" "no X display: DISPLAY is not set" QT_QPA_PLATFORM=xcb
report
