#!/usr/bin/env bash
# Quorlex's main job: installs what is missing, builds (one line per stage;
# the build's percentage on a terminal), then re-flashes a
# writer. With a real writer attached it is used; otherwise the simulated
# writer stands in. With a display the window opens; without one the
# command line runs the transform of a series (default ZK37E; pass
# --series NAME to choose another).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"

series="ZK37E"
while [ $# -gt 0 ]; do
  case "$1" in
    --series) series="$2"; shift 2 ;;
    --series=*) series="${1#--series=}"; shift ;;
    *) echo "usage: $0 [--series NAME]" >&2; exit 2 ;;
  esac
done

cli="$build/cli/quorlex-cli"
gui="$build/app/quorlex"
writer=()
if ! "$cli" list >/dev/null 2>&1; then
  echo "No writer attached: using the simulated writer."
  writer=(--simulate)
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$gui" ]; then
  echo "Starting the window…"
  exec "$gui" "${writer[@]}"
fi
echo "Re-flashing the writer with the $series image…"
exec "$cli" transform "${writer[@]}" --series "$series"
