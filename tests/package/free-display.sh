#!/usr/bin/env bash
# The package test's X server takes a display nothing else uses (display.sh). Run as root:
# in a mount and network namespace of its own, with a /tmp of its own (so nothing outside
# sees these servers, nor they anything outside), it stands up what may already run on a
# machine: on :0 a desktop's X server without an abstract socket (only its lock file and
# its socket in /tmp/.X11-unix), on :1 an ordinary X server, on :2 a lock file alone. The
# package test's start must take :3, and :0 and :1 must still answer as themselves.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "$0: needs root (unshare, chroot), and sudo is missing" >&2; exit 1; }
  exec sudo "$0" "$@"
fi
if [[ ${1:-} != --inside ]]; then
  exec unshare --mount --net --propagation private --fork -- "$0" --inside
fi
# Sourced before the new /tmp hides what lies under it (this checkout, maybe).
source "$here/../e2e/checks.sh"
source "$here/display.sh"
mount -t tmpfs -o mode=1777 tmpfs /tmp
# As a booted system has it (systemd-tmpfiles): left to the two servers below, which start
# together, one may lose the race to make it and fail to listen (seen with Xvfb 21.1.16 of Debian 13).
install -d -m 1777 /tmp/.X11-unix
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done' EXIT

# Each server has a screen size of its own, by which a client tells which one it reached.
screen_of() { DISPLAY=$1 xwininfo -root 2>/dev/null | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}'; }
wait_for() { # wait_for DISPLAY SIZE: until a client on DISPLAY reaches a screen of SIZE
  for _ in $(seq 100); do [[ $(screen_of "$1") == "$2" ]] && return 0; sleep 0.1; done
  return 1
}
Xvfb :0 -nolisten tcp -nolisten local -screen 0 800x600x24 >/tmp/desktop.log 2>&1 &
pids+=($!)
Xvfb :1 -nolisten tcp -screen 0 640x480x24 >/tmp/other.log 2>&1 &
pids+=($!)
echo 99999 >/tmp/.X2-lock
check ":0 answers, with no abstract socket" wait_for :0 800x600
check ":1 answers" wait_for :1 640x480
[[ $failed -eq 0 ]] || { echo "== what the servers said"; cat /tmp/desktop.log /tmp/other.log; }
if grep -q ' @/tmp/\.X11-unix/X0$' /proc/net/unix; then
  echo "FAILED: the stand-in desktop on :0 has an abstract socket; it should have none"
  exit 1
fi

desktop_socket=$(stat -c %i /tmp/.X11-unix/X0)

if start_xvfb / /tmp/test-xvfb.log -screen 0 1024x768x24; then
  pids+=("$XVFB_PID")
  check "the package test's Xvfb takes :3, the first display with no sign of a server (it took $XVFB_DISPLAY)" \
    test "$XVFB_DISPLAY" = :3
  check "a client on $XVFB_DISPLAY reaches that Xvfb" wait_for "$XVFB_DISPLAY" 1024x768
else
  check "the package test's Xvfb starts" false
  cat /tmp/test-xvfb.log
fi
check "a client on :0 still reaches the desktop's server (it reaches $(screen_of :0))" test "$(screen_of :0)" = 800x600
check "a client on :1 still reaches its server (it reaches $(screen_of :1))" test "$(screen_of :1)" = 640x480
check "the desktop's socket in /tmp/.X11-unix is still its own" test "$(stat -c %i /tmp/.X11-unix/X0)" = "$desktop_socket"
report
