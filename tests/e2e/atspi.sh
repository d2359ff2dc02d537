#!/usr/bin/env bash
# The game driven through AT-SPI in a real X server: a D-Bus session, the
# accessibility bus, Qt's accessibility switched on, and pyatspi as the reader.
set -u
GAME=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
source "$here/x11.sh"
start_x || exit 1
start_atspi
start_game || exit 1
/usr/bin/python3 "$here/atspi_play.py" "$(basename "$GAME")"
