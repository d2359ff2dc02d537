#!/usr/bin/env bash
# ravnosum-analyze --position and its command line: hand-checked endgames with their
# best moves and values, the order of the moves, --help, and every bad input.
set -u
ANALYZE=$1
passed=0
failed=0
ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAILED: $1"; failed=$((failed + 1)); }

# run_analyze ARGS...: runs the analysis; sets the caller's out, err and status.
run_analyze() {
  out=$("$ANALYZE" "$@" 2>/tmp/position-err.$$)
  status=$?
  err=$(cat /tmp/position-err.$$)
}

# The whole answer for one position: exit status 0, nothing on stderr, exactly the lines expected.
expect() {
  local board=$1 what=$2 expected=$3 out err status
  run_analyze --position "$board"
  if [[ $status -eq 0 && -z "$err" && "$out" == "$expected" ]]; then
    ok "$board: $what"
  else
    fail "$board: $what (status $status)"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$out")
    [[ -n "$err" ]] && echo "stderr: $err"
  fi
}
trap 'rm -f /tmp/position-err.$$' EXIT

# Sum 14 (column 2); four cells narrowed to one digit each. Second places 4 in cell 3
# or 6 in cell 4 and the opener is left without a move two moves on, whatever it does.
# 2 in cell 1 leaves the opener three cells: 6 in cell 7 leaves the second stuck (a loss
# with best play), the other two lose for the opener, so random play gives 2/3.
# 6 in cell 7 leaves the opener only 2 in cell 1, after which the second has none.
expect .8..53.17 "two winning moves, a loss with a chance, a sure loss" "to move: second
line sum: 14
cell 3 digit 4: win 1.000000
cell 4 digit 6: win 1.000000
cell 1 digit 2: loss 0.666667
cell 7 digit 6: loss 0.000000"

# Sum 15 (the main diagonal). Cell 2 would need 6, which is placed: no digit. Cell 7 forced
# to 4 completes the bottom row and leaves the opener nothing; the other two moves leave
# the opener one forced move, after which the second is stuck.
expect 1...65.38 "a cell with no allowed digit, forced cells" "to move: second
line sum: 15
cell 7 digit 4: win 1.000000
cell 3 digit 2: loss 0.000000
cell 4 digit 4: loss 0.000000"

# Two rows of a magic square: every empty cell is forced, the square fills, a draw.
expect 816357... "three forced moves to a full square" "to move: opener
line sum: 15
cell 7 digit 4: draw 0.000000
cell 8 digit 9: draw 0.000000
cell 9 digit 2: draw 0.000000"

expect 81635749. "one move from a full square" "to move: opener
line sum: 15
cell 9 digit 2: draw 0.000000"

expect 816357492 "the square full" "to move: second
line sum: 15
no move: the square is full, a draw"

# Column 2 (sum 11) and the bottom row (15) completed together by the 3 in cell 8; the
# bottom row comes first in line order, so the sum is 15, and the 1 in cell 1 followed.
# Cell 3 would need 12, cell 4 needs the placed 4: the second cannot move.
expect 12..65438 "reached only by completing two lines at once; the side to move has lost" "to move: second
line sum: 15
no move: the side to move has lost"

# The main diagonal 9 7 8 sets the sum 24: every other line with two digits would
# need 10 or more, so no empty cell takes a digit, five digits into the game.
expect 93.57...8 "no cell takes a digit: the side to move has lost" "to move: second
line sum: 24
no move: the side to move has lost"

# Column 2 (1 5 2, sum 8) and the main diagonal (3 5 4, sum 12) completed at once: the
# column comes first in line order. Cells 4 and 6 are free, any unused digit wins.
expect 31..5..24 "two lines completed at once, the earlier in line order sets the sum" "to move: second
line sum: 8
cell 4 digit 6: win 1.000000
cell 4 digit 7: win 1.000000
cell 4 digit 8: win 1.000000
cell 4 digit 9: win 1.000000
cell 6 digit 6: win 1.000000
cell 6 digit 7: win 1.000000
cell 6 digit 8: win 1.000000
cell 6 digit 9: win 1.000000"

# The empty square: 81 moves, best first: value, then chance (higher first), then cell, digit.
out=$("$ANALYZE" --position .........)
status=$?
if [[ $status -eq 0 ]] && printf '%s\n' "$out" | awk '
  NR == 1 && $0 != "to move: opener" { bad = 1 }
  NR == 2 && $0 != "line sum: ?" { bad = 1 }
  NR > 2 {
    if ($0 !~ /^cell [1-9] digit [1-9]: (win|draw|loss) [01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/) bad = 1
    value = ($5 == "win") ? 2 : ($5 == "draw") ? 1 : 0
    chance = $6 + 0; cell = $2 + 0; digit = $4 + 0
    if (moves > 0 && !(value < lastValue || (value == lastValue && (chance < lastChance ||
        (chance == lastChance && (cell > lastCell || (cell == lastCell && digit > lastDigit))))))) bad = 1
    lastValue = value; lastChance = chance; lastCell = cell; lastDigit = digit; moves++
    if ($0 ~ /^cell 5 digit [1-9]: win 1\.000000$/) centre++
  }
  END { exit !(moves == 81 && centre == 9 && !bad) }'; then
  ok "the empty square: 81 moves in order, the centre wins surely with any digit"
else
  fail "the empty square: 81 moves in order (status $status)"
fi

# --help: the usage on stdout, status 0.
usage="usage: ravnosum-analyze [--position BOARD]
Without arguments: walks every reachable position and prints how games end.
--position BOARD: the best moves in one position. BOARD is nine characters,
the cells row by row from the top left, a digit 1-9 or '.' for an empty cell."
out=$("$ANALYZE" --help 2>&1)
status=$?
if [[ $status -eq 0 && "$out" == "$usage" ]]; then ok "--help prints the usage"; else fail "--help (status $status): $out"; fi

# Bad input: status 2, nothing on stdout, one line on stderr naming the program.
bad() {
  local what=$1 out err status
  shift
  run_analyze "$@"
  if [[ $status -eq 2 && -z "$out" && $(printf '%s\n' "$err" | wc -l) -eq 1 && "$err" == "ravnosum-analyze: "* ]]; then
    ok "$what: $err"
  else
    fail "$what: status $status, stdout '$out', stderr '$err'"
  fi
}
bad "an empty BOARD" --position ""
bad "a BOARD too short" --position 1.2.3
bad "a BOARD too long" --position 1.2.3.4.5.
bad "a zero" --position 0........
bad "a letter" --position ....x....
bad "a space" --position "1234 6789"
bad "a control character" --position $'....\e....'
bad "a digit twice" --position 1...1....
bad "two complete rows with different sums" --position 123456...
bad "two complete columns with different sums" --position 1.24.53.6
bad "a full square no game fills" --position 123456789
bad "an unknown option" --foo
bad "an unknown option before a BOARD" -p 2.9.5.3..
bad "no BOARD after --position" --position
bad "an extra argument after BOARD" --position 2.9.5.3.. extra
bad "an argument that is no option" 2.9.5.3..
bad "an argument after --help" --help extra

# Characters, not bytes: a BOARD or an argument with multibyte UTF-8 characters, or with
# bytes that are not UTF-8, is measured and shown one character at a time (each character
# outside printable ASCII as one '?'); every maximal part of a broken sequence counts as one.
# Status 2, nothing on stdout, exactly this line on stderr.
bad_exactly() {
  local what=$1 expected=$2 out err status
  shift 2
  run_analyze "$@"
  if [[ $status -eq 2 && -z "$out" && "$err" == "ravnosum-analyze: $expected" ]]; then
    ok "$what: $err"
  else
    fail "$what: status $status, stdout '$out', stderr '$err', expected 'ravnosum-analyze: $expected'"
  fi
}
length="BOARD must be nine characters, a digit 1-9 or '.' for each cell; got"
cell="BOARD may hold only the digits 1-9 and '.'; cell"
bad_exactly "a Cyrillic letter in nine characters" "$cell 5 is '?'" --position "1234Р6789"
bad_exactly "a Cyrillic letter in a BOARD too short" "$length 5" --position "1.2.Р"
bad_exactly "ten Cyrillic letters" "$length 10" --position "РавносумРа"
bad_exactly "an emoji in nine characters" "$cell 1 is '?'" --position "😀........"
bad_exactly "an emoji after a bad digit" "$cell 1 is '0'" --position "0😀......."
bad_exactly "a digit twice after an emoji" "BOARD holds the digit 1 twice; each digit is placed once" \
  --position "1.1😀....."
bad_exactly "a byte that is never UTF-8" "$cell 3 is '?'" --position $'12\xff......'
bad_exactly "a lone continuation byte, too long" "$length 10" --position $'\x80.........'
bad_exactly "a three-byte sequence cut short after two" "$cell 9 is '?'" --position $'........\xe2\x82'
bad_exactly "a cut sequence followed by a digit" "$cell 1 is '?'" --position $'\xe2\x82\x31.......'
bad_exactly "an overlong '1' is two bad characters" "$length 10" --position $'\xc0\xb1........'
bad_exactly "a surrogate's encoding is three bad characters" "$length 10" --position $'\xed\xa0\x80.......'
bad_exactly "a Cyrillic unknown option" "unknown option '--???????' (see --help)" --позиция
bad_exactly "an extra argument with an emoji and a bad byte" "unexpected argument 'a?b?c' (see --help)" \
  --position 2.9.5.3.. $'a😀b\xffc'

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
