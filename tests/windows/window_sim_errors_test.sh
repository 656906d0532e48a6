#!/usr/bin/env bash
# The Win32 window program's errors about its simulated writer, in the
# pseudo-language under Wine: each bad --simulate value ends the program
# with status 2 and a message on standard error whose every line carries
# the pseudo-language's mark, the simulator's own reason inside it too (a
# reason that bypassed the catalog would stand unmarked in a marked line).
# Usage: window_sim_errors_test.sh WINE_RUN QUORLEX_EXE
set -uo pipefail
run="$1" quorlex="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
mark=$'\u27e6'

# OPTION, then the reason as its text begins.
cases=(
  '--simulate=colour=blue' 'unknown simulator option "colour"'
  '--simulate=version=0x100' 'bad value "0x100" for simulator option "version"'
  '--simulate=short=2' 'simulator option "short=2" can never fire'
  '--simulate=count=2,writer=3' 'simulator option "writer=3" names no writer'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  option="${cases[i]}" reason="${cases[i + 1]}"
  # Its output through a pipe, so that the relay in WINE_RUN starts once
  # more a program Wine never started (the test run lists such reruns).
  timeout 120 "$run" "$quorlex" --language qps "$option" </dev/null 2>"$work/err" | cat >"$work/out"
  status=${PIPESTATUS[0]}
  tr -d '\r' <"$work/err" >"$work/err.txt"
  [ "$status" -eq 2 ] || fail "$option: status $status, not 2"
  grep -qF -- "$mark$reason" "$work/err.txt" || fail "$option: the reason is not through the catalog: $(cat "$work/err.txt")"
  while IFS= read -r line; do
    [ -z "$line" ] || [[ "$line" == *"$mark"* ]] || fail "$option: not through the catalog: $line"
  done <"$work/err.txt"
  [ -s "$work/err.txt" ] || fail "$option: nothing said"
done
[ "$failures" -eq 0 ] || exit 1
echo "the window program's simulator errors are marked"
