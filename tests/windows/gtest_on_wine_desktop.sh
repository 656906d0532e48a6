#!/usr/bin/env bash
# Runs a Windows test program of Google Test that makes windows under Wine,
# on a Wine desktop of its own on a private Xvfb display: the build's
# prefix may serve a default desktop made with no display (the test run
# starts Wine's background programs before any test), where no window can
# be made. The program's verdict is read from its XML report, as the
# desktop's launcher does not hand back its exit status.
#
# Usage: gtest_on_wine_desktop.sh WINE_PREFIX PROGRAM.exe
set -euo pipefail
export WINEPREFIX="$1"
program="$2"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}" WINEDEBUG="${WINEDEBUG:--all}"
work="$(mktemp -d)"
xvfb_pid="" desktop_pid=""
cleanup() {
  set +e
  [ -n "$desktop_pid" ] && kill "$desktop_pid" 2>/dev/null && wait "$desktop_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# shellcheck source=window_wine.sh
. "$(dirname "$0")/window_wine.sh"
start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }
report="$work/report.xml"
wine explorer "/desktop=quorlex-gtest-$$,800x600" "$(winepath -w "$program")" \
  "--gtest_output=xml:$(winepath -w "$report")" >"$work/output" 2>&1 &
desktop_pid=$!
# The program ends on its own; its desktop goes with it (given 120 s).
for _ in $(seq 1200); do
  [ -s "$report" ] && grep -q '</testsuites>' "$report" && break
  kill -0 "$desktop_pid" 2>/dev/null || break
  sleep 0.1
done
tr -d '\r' <"$work/output"
[ -s "$report" ] || { echo "no report from $program" >&2; exit 1; }
header="$(grep -m1 '<testsuites ' "$report")"
tests="$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$header")"
failures="$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$header")"
errors="$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$header")"
[ "${tests:-0}" -gt 0 ] && [ "$failures" = 0 ] && [ "$errors" = 0 ] || {
  echo "$program: $tests tests, $failures failures, $errors errors" >&2
  exit 1
}
