#!/usr/bin/env bash
# with_xvfb.sh COMMAND...: runs COMMAND with DISPLAY naming a private X server of its own.
# For a window test that draws offscreen under GTK's theme: GTK opens a display to start,
# and ends the program when there is none.
set -u
work=$(mktemp -d)
xvfb=
trap '[[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
# -terminate: the server ends with its last client, even when this script is killed.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -terminate >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
exec 3>&-
if [[ ! -s $work/display ]]; then
  echo "the X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(head -n1 "$work/display") "$@"
status=$?
exit "$status"
