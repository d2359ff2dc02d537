#!/usr/bin/env bash
# The game driven through AT-SPI in a real X server: a D-Bus session, the
# accessibility bus, Qt's accessibility switched on, and pyatspi as the reader.
set -u
GAME=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${INSIDE_SESSION:-} ]]; then
  INSIDE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/x11.sh"
start_x || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
trap 'kill $ATSPI_PID 2>/dev/null; finish' EXIT
sleep 0.5
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game || exit 1
/usr/bin/python3 "$here/atspi_play.py" "$(basename "$GAME")"
