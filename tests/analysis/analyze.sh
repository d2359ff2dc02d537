#!/usr/bin/env bash
# Runs the game analysis, checks that it prints the figures it always has (the
# second argument), and the relations its figures must satisfy.
set -u
out=$("$1") || { echo "FAILED: ravnosum-analyze exited with $?"; exit 1; }
echo "$out"
if [[ "$out" != "$(cat "$2")" ]]; then
  echo "FAILED: the figures differ from $2:"
  diff "$2" <(printf '%s\n' "$out")
  exit 1
fi
echo "ok: the five lines are those it has always printed"
# The walk splits its levels over the cores: on one core it must print the same.
one_core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
if [[ "$(taskset -c "$one_core" "$1")" != "$out" ]]; then
  echo "FAILED: on one core the figures differ"
  exit 1
fi
echo "ok: the same figures on one core"
printf '%s\n' "$out" | awk '
  function fail(what) { print "FAILED: " what; failed++ }
  function ok(what) { print "ok: " what; passed++ }
  function check(cond, what) { if (cond) ok(what); else fail(what) }
  NR == 1 { lines1 = ($0 ~ /^positions: [0-9]+$/); positions = $2 }
  NR == 2 { lines2 = ($0 ~ /^terminal: 5=[0-9]+ 6=[0-9]+ 7=[0-9]+ 8=[0-9]+ 9=[0-9]+$/)
            for (i = 2; i <= 6; i++) { split($i, kv, "="); term[kv[1]] = kv[2] + 0; total += kv[2] } }
  NR == 3 { lines3 = ($0 ~ /^perfect play: (opener wins|draw|second wins)$/); sub(/^perfect play: /, ""); perfect = $0 }
  NR == 4 { lines4 = ($0 ~ /^random play: opener [01]\.[0-9][0-9][0-9][0-9][0-9][0-9] draw [01]\.[0-9][0-9][0-9][0-9][0-9][0-9] second [01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/)
            opener = $4; draw = $6; second = $8 }
  NR == 5 { lines5 = ($0 ~ /^perfect vs random: human opens [01]\.[0-9][0-9][0-9][0-9][0-9][0-9], computer opens [01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/)
            humanOpens = $6 + 0; computerOpens = $9 + 0 }
  END {
    check(NR == 5 && lines1 && lines2 && lines3 && lines4 && lines5, "five lines, each in its format")
    check(total > 0 && total < positions, "the positions that end a game are some, not all, of the positions")
    check(term["9"] >= 8, "the eight magic squares at least fill the square")
    d = opener + draw + second - 1; if (d < 0) d = -d
    check(d <= 3e-6, "the random-play probabilities add up to 1")
    check((draw > 0) == (term["9"] > 0), "a draw has a chance exactly when a full square is reachable")
    check(humanOpens >= opener - 1e-6, "playing best as the opener does no worse than playing at random")
    check(computerOpens >= second - 1e-6, "playing best as the second does no worse than playing at random")
    check(perfect != "opener wins" || humanOpens == 1, "an opener who wins with best play wins surely against random play")
    check(perfect != "second wins" || computerOpens == 1, "a second who wins with best play wins surely against random play")
    print passed + 0 " passed, " failed + 0 " failed"
    exit failed > 0
  }'
