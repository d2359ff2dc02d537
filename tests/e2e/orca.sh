#!/usr/bin/env bash
# What a blind player hears: the game under the real screen reader, Orca, at its default
# settings in the Russian locale. One D-Bus session holds the accessibility bus, Orca and
# the game; Xvfb with openbox is the desktop; speech-dispatcher runs with this folder's
# speechd/ configuration, whose output module writes each utterance to a file (and lasts as
# long as espeak-ng would take to say it) instead of playing it. Orca runs in a PID
# namespace of its own, where it sees no other Orca of this user (it refuses to start beside
# one), and is never started with --replace (that kills every Orca of the user).
#
#   orca.sh GAME [game|about]     the test (orca_play.py): the start, then a whole game and
#                                 a new game, or the About window
#   orca.sh GAME --listen [KEY]...  presses each KEY (xdotool's names: Tab, shift+Tab, space,
#                                 Return, Down, KP_Enter...) and prints what Orca said at the
#                                 start and after each key; with no KEY, reads keys from
#                                 standard input, one a line
#   orca.sh GAME --timing [N]     Space on the focused digit N times (20), game after game:
#                                 how soon each report is heard (orca_timing.py)
#
# ORCA_WM=mutter or kwin_x11: that window manager instead of openbox.
# ORCA_KEEP=DIR keeps the utterances, Orca's debug log and the servers' logs in DIR.
# SPEECH_WPM: the rate in words a minute at which each utterance's length is measured:
# 900 by default, about five times Orca's own, so that the test is quick and an utterance the
# next one interrupts (Orca's events of one key come within milliseconds) is still seen cut
# off; SPEECH_WPM=175 hears the game at Orca's default rate.
set -u
GAME=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
in_own_session "$@"
source "$here/x11.sh"
ORCA_PID=
SPEECH_PID=

# stop_orca: SIGTERM, and a wait for Orca's own end, which writes out its debug log. Orca's
# handler runs only when Orca next runs Python code, for an event: the game's end is one.
stop_orca() {
  [[ -n $ORCA_PID ]] || return 0
  local shell
  shell=$(pgrep -P "$ORCA_PID" 2>/dev/null | head -n1)
  kill -TERM "${shell:-$ORCA_PID}" 2>/dev/null
  if [[ -n $GAME_PID ]]; then
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
  fi
  end_or_kill 10 "$ORCA_PID"
  ORCA_PID=
}

ending() {
  stop_orca
  # Orca's own account, when something was not heard: the events it passed over.
  if [[ $failed -ne 0 && -s $WORK/orca-debug.txt ]]; then
    echo "Orca's debug log: $(grep -c 'accessible-name for' "$WORK/orca-debug.txt") name changes;" \
      "$(grep -c 'Ignoring event type due to role' "$WORK/orca-debug.txt") events ignored for their role"
  fi
  # speech-dispatcher now and then stays on after SIGTERM, waiting on a thread with its output
  # module gone (seen under the whole suite's load): it gets 5 s, as the clean-up waits for it.
  if [[ -n $SPEECH_PID ]]; then
    kill "$SPEECH_PID" 2>/dev/null
    end_or_kill 5 "$SPEECH_PID"
  fi
  if [[ -n ${ORCA_KEEP:-} ]]; then
    mkdir -p "$ORCA_KEEP"
    cp "$WORK"/*.log "$WORK/utterances" "$WORK/orca-debug.txt" "$ORCA_KEEP/" 2>/dev/null
    cp "$XDG_RUNTIME_DIR"/speech-dispatcher/log/*.log "$ORCA_KEEP/" 2>/dev/null
  fi
}
on_exit ending

# A new user's session: fresh home, settings and runtime folder, the Russian locale.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
  XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LANG=ru_RU.UTF-8
unset LC_ALL LANGUAGE
# The desktop's switch that a screen reader is on: the accessibility bus reads it, and Qt
# turns its accessibility on from it (nothing forces it on for the game here).
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
# The desktop: openbox, or the window manager ORCA_WM names (mutter, kwin_x11).
case ${ORCA_WM:-openbox} in
  openbox) start_x || exit 1 ;;
  mutter | kwin_x11)
    start_xvfb 1024x768x24 -noreset || exit 1
    wm=("$ORCA_WM")
    [[ $ORCA_WM == mutter ]] && wm=(mutter --x11)
    dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME \
      XDG_RUNTIME_DIR >/dev/null 2>&1
    QT_QPA_PLATFORM=xcb "${wm[@]}" >"$WORK/$ORCA_WM.log" 2>&1 &
    WM_PID=$!
    if ! wait_until 30 wm_answers || ! wmctrl -m >/dev/null 2>&1; then
      cat "$WORK/$ORCA_WM.log" >&2
      exit 1
    fi
    ;;
  *) echo "unknown window manager $ORCA_WM" >&2; exit 2 ;;
esac
start_atspi
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# speech-dispatcher with the test's configuration, on its socket in the runtime folder,
# where Orca looks for it.
export SPEECH_LOG=$WORK/utterances SPEECH_SAY=$here/speechd/say.sh SPEECH_WPM=${SPEECH_WPM:-900}
: >"$SPEECH_LOG"
speech-dispatcher --run-single --config-dir "$here/speechd" --timeout 0 >"$WORK/speechd.log" 2>&1 &
SPEECH_PID=$!
speech_up() { [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] || has_ended "$SPEECH_PID"; }
wait_until 30 speech_up
if [[ ! -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]]; then
  echo "speech-dispatcher did not start:" >&2
  cat "$WORK/speechd.log" "$XDG_RUNTIME_DIR"/speech-dispatcher/log/*.log >&2 2>/dev/null
  exit 1
fi

# Orca in a PID namespace of its own, under a shell as the namespace's first process: that
# one gets no signal it has no handler for, and the shell hands SIGTERM on to Orca.
own_pids=(unshare --pid --fork --mount-proc --kill-child=SIGTERM)
"${own_pids[@]}" true 2>/dev/null || own_pids=()
"${own_pids[@]}" bash -c 'orca "$@" & trap "kill -TERM $!" TERM; wait $!; wait $!' orca \
  --debug-file="$WORK/orca-debug.txt" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!

export GAME_NAME
GAME_NAME=$(basename "$GAME")
launch() { # the game, once Orca has said it is on; its PID in GAME_PID
  /usr/bin/python3 "$here/orca_speech.py" started || { cat "$WORK/orca.log" >&2; return 1; }
  launch_game game QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
}
launch || exit 1
export GAME_PID
if [[ ${2:-} == --listen ]]; then
  /usr/bin/python3 "$here/orca_speech.py" listen "${@:3}"
elif [[ ${2:-} == --timing ]]; then
  /usr/bin/python3 "$here/orca_timing.py" "${@:3}"
else
  /usr/bin/python3 "$here/orca_play.py" "${2:-game}"
fi
status=$?
[[ $status -ne 0 ]] && failed=1
exit $status
