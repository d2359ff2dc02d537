#!/usr/bin/env bash
# Runs the game analysis and checks the relations its figures must satisfy, then
# that it prints the figures it always has (the second argument), on all cores and
# on one. The relations are checked on what it printed, so a changed figure that
# breaks one is named with the figures it disagrees with and their values.
set -u
out=$("$1") || { echo "FAILED: ravnosum-analyze exited with $?"; exit 1; }
echo "$out"
failed=0

# Each relation names the figures it relates; a failed one prints their values.
printf '%s\n' "$out" | awk '
  function check(cond, what, figures) {
    if (cond) { print "ok: " what; passed++ } else { print "FAILED: " what ": " figures; failed++ }
  }
  NR == 1 { format[1] = ($0 ~ /^positions: [0-9]+$/); positions = $2 + 0 }
  NR == 2 { format[2] = ($0 ~ /^terminal: 5=[0-9]+ 6=[0-9]+ 7=[0-9]+ 8=[0-9]+ 9=[0-9]+$/)
            for (i = 2; i <= 6; i++) { split($i, kv, "="); term[kv[1]] = kv[2] + 0; total += kv[2] } }
  NR == 3 { format[3] = ($0 ~ /^perfect play: (opener wins|draw|second wins)$/); sub(/^perfect play: /, ""); perfect = $0 }
  NR == 4 { format[4] = ($0 ~ /^random play: opener [01]\.[0-9][0-9][0-9][0-9][0-9][0-9] draw [01]\.[0-9][0-9][0-9][0-9][0-9][0-9] second [01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/)
            opener = $4 + 0; draw = $6 + 0; second = $8 + 0 }
  NR == 5 { format[5] = ($0 ~ /^perfect vs random: human opens [01]\.[0-9][0-9][0-9][0-9][0-9][0-9], computer opens [01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/)
            humanOpens = $6 + 0; computerOpens = $9 + 0 }
  END {
    bad = ""; for (i = 1; i <= 5; i++) if (!format[i]) bad = bad " " i
    check(NR == 5 && bad == "", "five lines, each in its format", NR " lines, not in their format:" (bad == "" ? " none" : bad))
    check(total > 0 && total < positions, "the positions that end a game are some, not all, of the positions",
          "terminal 5..9 add up to " total ", positions " positions)
    check(term["9"] >= 8, "the eight magic squares at least fill the square", "terminal 9=" term["9"])
    sum = opener + draw + second; d = sum - 1; if (d < 0) d = -d
    check(d <= 3e-6, "the random-play probabilities add up to 1",
          sprintf("random play: opener %.6f + draw %.6f + second %.6f = %.6f", opener, draw, second, sum))
    check((draw > 0) == (term["9"] > 0), "a draw has a chance exactly when a full square is reachable",
          sprintf("random play: draw %.6f, terminal 9=%d", draw, term["9"]))
    check(humanOpens >= opener - 1e-6, "playing best as the opener does no worse than playing at random",
          sprintf("perfect vs random: human opens %.6f, random play: opener %.6f", humanOpens, opener))
    check(computerOpens >= second - 1e-6, "playing best as the second does no worse than playing at random",
          sprintf("perfect vs random: computer opens %.6f, random play: second %.6f", computerOpens, second))
    check(perfect != "opener wins" || humanOpens == 1, "an opener who wins with best play wins surely against random play",
          sprintf("perfect play: %s, perfect vs random: human opens %.6f", perfect, humanOpens))
    check(perfect != "second wins" || computerOpens == 1, "a second who wins with best play wins surely against random play",
          sprintf("perfect play: %s, perfect vs random: computer opens %.6f", perfect, computerOpens))
    print passed + 0 " passed, " failed + 0 " failed"
    exit failed > 0
  }' || failed=1

if [[ "$out" == "$(cat "$2")" ]]; then
  echo "ok: the five lines are those it has always printed"
else
  echo "FAILED: the figures differ from $2 (< there, > printed now):"
  diff "$2" <(printf '%s\n' "$out")
  failed=1
fi
# The walk splits its levels over the cores: on one core it must print the same.
one_core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
alone=$(taskset -c "$one_core" "$1")
if [[ "$alone" == "$out" ]]; then
  echo "ok: the same figures on one core"
else
  echo "FAILED: on CPU $one_core alone the figures differ (< all cores, > one core):"
  diff <(printf '%s\n' "$out") <(printf '%s\n' "$alone")
  failed=1
fi
exit $failed
