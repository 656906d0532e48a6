#!/usr/bin/env bash
# Benchmark: start of quorlex.exe --simulate to its first painted window,
# under Wine on a private Xvfb display. window_probe.exe starts the program
# inside Wine and times it until the dialog is shown with nothing left to
# paint; the program is then closed. One run first warms Wine up (its
# server and its own background programs); the figure is the median of the
# runs after it.
#
# Usage: window_start_bench.sh [BUILD_DIR] [RUNS]   (default build-windows, 5)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$here/build-windows}" && pwd)" runs="${2:-5}"
export WINEPREFIX="$build/wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export QUORLEX_UPDATE_SITE_BASE_URL="http://127.0.0.1:9/"
work="$(mktemp -d)"
# shellcheck source=window_wine.sh
. "$here/tests/windows/window_wine.sh"
# It starts Wine afresh, so that the default desktop is made on its display.
if server_running; then
  echo "A wineserver serves $WINEPREFIX: run this when no Wine program of the prefix runs." >&2
  exit 1
fi
own_server=1
xvfb_pid=""
cleanup() {
  set +e
  [ "$own_server" = 1 ] && wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }

probe="$build/tests/windows/window_probe.exe" app="$build/app/quorlex.exe"
[ "$own_server" = 1 ] && wineserver -p
wine "$probe" start-time 60000 "$(winepath -w "$app")" --simulate >/dev/null 2>&1
for _ in $(seq "$runs"); do
  wine "$probe" start-time 60000 "$(winepath -w "$app")" --simulate 2>/dev/null | tr -d '\r'
done >"$work/times"
sort -n "$work/times" | awk '{ t[NR] = $1 } END {
  printf "start to first painted window: median %d ms over %d runs (min %d, max %d)\n", t[int((NR + 1) / 2)], NR, t[1], t[NR] }'
