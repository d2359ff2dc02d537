# shellcheck shell=bash
# The package test's X server, on a display that nothing on this machine uses. Sourced by
# root-checks.sh (and free-display.sh, its test); not run.
#
# Xvfb's -displayfd takes the first number whose sockets it can bind, and it binds the
# socket in /tmp/.X11-unix over whatever is there: only a server's abstract socket stops it.
# So an X server started without one ("-nolisten local"), a real desktop on :0 for
# instance, loses its number to it; and Xvfb started in a root sees the root's own /tmp,
# empty, not this machine's. A number counts as used here when this machine has any sign
# of a server on it: its lock file, its socket in /tmp/.X11-unix or its abstract socket
# (which a root shares with this machine).

display_in_use() { # display_in_use N: whether this machine shows a sign of display :N
  [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 || -L /tmp/.X11-unix/X$1 ]] ||
    grep -Eq " @/tmp/\.X11-unix/X$1\$" /proc/net/unix
}

# start_xvfb ROOT LOG ARGS...: starts Xvfb, with ARGS, inside ROOT (chroot; / for this
# machine itself) on the first display number nothing uses, its output in LOG; sets
# XVFB_PID and XVFB_DISPLAY (":N"), or returns 1. Should another server take the number
# between the look and the start, its abstract socket makes this Xvfb fail, and the next
# free number is tried.
# shellcheck disable=SC2034 # XVFB_PID and XVFB_DISPLAY are the sourcing script's
start_xvfb() {
  local root=$1 log=$2 ready number tries=0 pid
  shift 2
  XVFB_PID=
  XVFB_DISPLAY=
  ready=$(mktemp)
  for ((number = 0; number < 1000 && tries < 10; number++)); do
    display_in_use "$number" && continue
    tries=$((tries + 1))
    : >"$ready"
    chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin \
      Xvfb ":$number" -displayfd 3 -nolisten tcp "$@" 3>"$ready" >"$log" 2>&1 &
    pid=$!
    # -displayfd with a number given writes it once the server accepts connections.
    for _ in $(seq 100); do
      [[ -s $ready ]] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -s $ready ]] && kill -0 "$pid" 2>/dev/null; then
      XVFB_PID=$pid
      XVFB_DISPLAY=:$number
      rm -f "$ready"
      return 0
    fi
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -f "$ready"
  return 1
}
