#!/usr/bin/env bash
# with_xvfb.sh COMMAND...: runs COMMAND with DISPLAY naming a private X server of its own.
# For a window test that draws offscreen under GTK's theme: GTK opens a display to start,
# and ends the program when there is none.
set -u
source "$(dirname "$0")/../e2e/checks.sh"
new_work
# -terminate: the server ends with its last client, even when this script is killed.
start_xvfb 640x480x24 -terminate || exit 1
"$@"
