#!/bin/sh
# say.sh LANGUAGE TEXT: the generic module's command for one utterance. Appends to
# $SPEECH_LOG the line "S <start time> <length in s> <text>" at once, then sleeps for the
# utterance's length as espeak-ng says it at $SPEECH_WPM words a minute (its default 175),
# then appends "E <start time>". An utterance cut off by the next one (the module kills
# this command) has no end line. Times are seconds since the epoch.
export LC_ALL=C.UTF-8
start=$(date +%s.%N)
text=$(printf '%s' "$2" | tr '\n' ' ')
bytes=$(espeak-ng -v "$1" -s "${SPEECH_WPM:-175}" --stdout "$text" 2>/dev/null | wc -c)
# 16-bit mono at 22050 Hz, after the 44-byte header.
length=$(awk -v b="$bytes" 'BEGIN {printf "%.3f", (b > 44 ? b - 44 : 0) / 44100}')
printf 'S %s %s %s\n' "$start" "$length" "$text" >>"$SPEECH_LOG"
sleep "$length"
printf 'E %s\n' "$start" >>"$SPEECH_LOG"
