#!/usr/bin/env bash
# The wrapper that runs the Windows programs under Wine (wine-run.sh): a
# process left behind holding a program's output, as Wine's services and
# desktop process are, does not keep the caller's pipe open once the
# program has ended; standard output and error still arrive apart (or in
# their order when they are one pipe), and the exit status is the program's.
# Usage: wine_run_test.sh WINE_RUN CHILD_HELPER_EXE
set -uo pipefail
run="$1"
helper="$2"
work="$(mktemp -d)"
left=""
cleanup() {
  if [ -n "$left" ]; then
    timeout 30 "$run" taskkill /f /pid "$left" </dev/null >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A process left behind for a minute with the program's handles; the
# caller's pipe (standard output and error in one, as CTest gives them)
# must end with the program, not with what it left.
started=$(date +%s)
"$run" "$helper" leave 60000 </dev/null 2>&1 | timeout 30 cat >"$work/leave.out"
statuses=("${PIPESTATUS[@]}")
took=$(($(date +%s) - started))
left="$(head -n 1 "$work/leave.out" | tr -dc 0-9)"
[ -n "$left" ] || fail "the helper did not say what it left behind: $(cat "$work/leave.out")"
[ "${statuses[1]}" -eq 0 ] || fail "the output stayed open after the program ended (read for ${took} s)"
[ "${statuses[0]}" -eq 0 ] || fail "the helper ended with ${statuses[0]}"
[ "$took" -lt 20 ] || fail "the output ended only after ${took} s"

# Standard output and error apart, and together in their order.
"$run" "$helper" streams </dev/null 2>"$work/apart.err" | timeout 30 cat >"$work/apart.out"
[ "$(cat "$work/apart.out")" = "out" ] || fail "standard output was: $(cat "$work/apart.out")"
[ "$(cat "$work/apart.err")" = "err" ] || fail "standard error was: $(cat "$work/apart.err")"
"$run" "$helper" streams </dev/null 2>&1 | timeout 30 cat >"$work/together.out"
[ "$(cat "$work/together.out")" = "outerr" ] || fail "output and error together were: $(cat "$work/together.out")"

# The program's exit status.
"$run" "$helper" exit 7 </dev/null 2>&1 | timeout 30 cat >/dev/null
status="${PIPESTATUS[0]}"
[ "$status" -eq 7 ] || fail "the exit status was $status, not 7"
echo "PASS"
