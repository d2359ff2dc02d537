#!/usr/bin/env bash
# ravnosum-analyze under limited address space: the whole walk fits in 400 MB and
# prints its figures; with too little it says so in one line and exits 1, never aborts.
set -u
ANALYZE=$1
FIGURES=$2
ENOUGH_KB=400000 # the limit the whole walk must run under
TOO_LITTLE_KB=50000 # enough to start the program, not to walk the game
passed=0
failed=0
check() { if "${@:2}"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAILED: $1"; failed=$((failed + 1)); fi; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT

out=$(ulimit -v $ENOUGH_KB; "$ANALYZE" 2>"$err")
status=$?
prints_figures() { [[ $status -eq 0 && ! -s $err && "$out" == "$(cat "$FIGURES")" ]]; }
check "the whole walk under ulimit -v $ENOUGH_KB prints its figures" prints_figures

says_out_of_memory() { [[ $status -eq 1 && -z "$out" && "$(cat "$err")" == "ravnosum-analyze: out of memory" ]]; }
for args in "" "--position ........."; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  out=$(ulimit -v $TOO_LITTLE_KB; "$ANALYZE" $args 2>"$err")
  status=$?
  check "'ravnosum-analyze $args' under ulimit -v $TOO_LITTLE_KB: one line, status 1" says_out_of_memory
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
