#!/usr/bin/env bash
# The one case the Windows test run starts a program again for: a program
# Wine never started (no output at all, and the status Wine's loader ends
# such a process with). Everything else, a failure with output above all,
# is given as it came, run once. First the relay's rule on stand-in
# commands, then the real case under Wine: a program that needs a DLL that
# is nowhere.
# Usage: wine_rerun_test.sh RELAY WINE_RUN NEVER_STARTS_EXE CHILD_HELPER_EXE
set -uo pipefail
relay="$1"
run="$2"
never_starts="$3"
helper="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Each stand-in command counts its starts in the file $N first.
count='n=$(($(cat "$N" 2>/dev/null || echo 0) + 1)); echo $n >"$N"; '
# name | the command after the count | status | output (\n for a line
# end) | starts | lines in the rerun log
cases=(
  'silent 53, then output|[ $n -gt 1 ] && { echo second; exit 0; }; exit 53|0|second|2|1'
  'silent 66 each time|exit 66|66||2|1'
  'output, then 53|echo failed; exit 53|53|failed|1|0'
  'error output, then 66|echo failed >&2; exit 66|66|failed|1|0'
  'silent other failure|exit 1|1||1|0'
  'silent success|exit 0|0||1|0'
  'silent, ended by a signal|kill -TERM $$|143||1|0'
  "Wine's loader failing, then output|[ \$n -gt 1 ] && { echo second; exit 0; }; echo 'wine: could not load kernel32.dll, status c0000020' >&2; exit 1|0|wine: could not load kernel32.dll, status c0000020\\nsecond|2|1"
  "the loader's line and more|echo 'wine: could not load kernel32.dll, status c0000020'; echo more; exit 1|1|wine: could not load kernel32.dll, status c0000020\\nmore|1|0"
  "the loader's line, then success|echo 'wine: could not load kernel32.dll, status c0000020'; exit 0|0|wine: could not load kernel32.dll, status c0000020|1|0"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name command want_status want_out want_starts want_lines <<<"$entry"
  rm -f "$work/n" "$work/reruns"
  N="$work/n" QUORLEX_WINE_RERUN_LOG="$work/reruns" perl "$relay" sh -c "$count$command" </dev/null 2>&1 |
    cat >"$work/out"
  status="${PIPESTATUS[0]}"
  starts="$(cat "$work/n" 2>/dev/null || echo 0)"
  lines=0
  [ -f "$work/reruns" ] && lines=$(wc -l <"$work/reruns")
  [ "$status" -eq "$want_status" ] || fail "$name: status $status, not $want_status"
  [ "$(cat "$work/out")" = "$(printf '%b' "$want_out")" ] || fail "$name: output was: $(cat "$work/out")"
  [ "$starts" -eq "$want_starts" ] || fail "$name: started $starts times, not $want_starts"
  [ "$lines" -eq "$want_lines" ] || fail "$name: $lines lines in the rerun log, not $want_lines"
done

# Outside the test run (no rerun log named) nothing is run again.
rm -f "$work/n"
N="$work/n" env -u QUORLEX_WINE_RERUN_LOG perl "$relay" sh -c 'echo 1 >"$N"; exit 53' </dev/null 2>&1 | cat >/dev/null
[ "${PIPESTATUS[0]}" -eq 53 ] || fail "without a rerun log: not status 53"
[ "$(cat "$work/n")" -eq 1 ] || fail "without a rerun log: run again"

# Under Wine: a program that needs a DLL that is nowhere is never started;
# Wine gives no output and status 53, and it is started once more and said.
rm -f "$work/reruns"
QUORLEX_WINE_RERUN_LOG="$work/reruns" "$run" "$never_starts" </dev/null 2>&1 | cat >"$work/out"
status="${PIPESTATUS[0]}"
[ "$status" -eq 53 ] || fail "never started under Wine: status $status, not 53 ($(cat "$work/out"))"
[ ! -s "$work/out" ] || fail "never started under Wine, yet output: $(cat "$work/out")"
lines=0
[ -f "$work/reruns" ] && lines=$(wc -l <"$work/reruns")
[ "$lines" -eq 1 ] || fail "never started under Wine: $lines lines in the rerun log, not 1"
grep -q "no output and status 53" "$work/reruns" 2>/dev/null || fail "the rerun log says: $(cat "$work/reruns" 2>/dev/null)"
# A Windows program that ends with output and a failure is not run again.
rm -f "$work/reruns"
QUORLEX_WINE_RERUN_LOG="$work/reruns" "$run" "$helper" streams </dev/null 2>&1 | cat >/dev/null
[ ! -s "$work/reruns" ] || fail "a program with output was run again: $(cat "$work/reruns")"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
