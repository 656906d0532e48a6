#!/usr/bin/env bash
# Renders the main window on the offscreen platform, on the simulated
# writer, into docs/window-disconnected.png (right after start-up) and
# docs/window-connected.png (after a whole ZK37E transform). Builds the
# small rendering program first, in ./build or $QUORLEX_BUILD_DIR.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_BUILD_DIR:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quorlex_screenshot -j2 >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$here/docs"
# No display, no network, no files outside the scratch folder.
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch" \
  XDG_RUNTIME_DIR="$scratch" QUORLEX_UPDATE_SITE_BASE_URL="http://127.0.0.1:1/" \
  "$build/app/quorlex_screenshot" "$here/docs/window-disconnected.png" "$here/docs/window-connected.png"
echo "Wrote docs/window-disconnected.png and docs/window-connected.png"
