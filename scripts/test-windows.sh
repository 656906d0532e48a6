#!/usr/bin/env bash
# Builds the Windows programs (scripts/build-windows.sh) and runs their tests
# under Wine. The Wine prefix is made once per build folder and reused; one
# wineserver stays up while the tests run, and is ended on every way out.
# Arguments go to ctest (-R PATTERN, say).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_WINDOWS_BUILD_DIR:-$here/build-windows}"
bash "$here/scripts/build-windows.sh"

export WINEPREFIX="$build/wine-prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
stop_wine() { wineserver -k >/dev/null 2>&1 || true; }
trap stop_wine EXIT
trap 'exit 130' INT TERM
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix (once per build folder)…"
  timeout 300 wineboot -i >"$build/wineboot.log" 2>&1 || {
    echo "Wine could not make its prefix; the end of $build/wineboot.log:" >&2
    tail -n 20 "$build/wineboot.log" >&2
    exit 1
  }
fi
# One wineserver for the whole run, kept until the trap ends it. Wine's own
# background programs (services, devices, desktop) start with the first
# program and live as long as the server: a first program run here with no
# output starts them, so that they hold no test's output pipe open.
wineserver -k >/dev/null 2>&1 || true
wineserver -p
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
echo "Running the Windows tests under Wine…"
cd "$build"
# No test is run again for failing. Only a program Wine never started (no
# output at all and the status Wine's loader gives it, see
# tests/windows/wine_run_relay.pl) is started once more, and every such
# start is listed here at the end; any other failure fails the run.
export QUORLEX_WINE_RERUN_LOG="$build/wine-reruns.log"
: >"$QUORLEX_WINE_RERUN_LOG"
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@" || status=$?
reruns=$(wc -l <"$QUORLEX_WINE_RERUN_LOG")
if [ "$reruns" -gt 0 ]; then
  echo "Programs Wine never started, run again: $reruns"
  cat "$QUORLEX_WINE_RERUN_LOG"
else
  echo "Programs Wine never started, run again: none"
fi
exit "$status"
