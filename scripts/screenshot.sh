#!/usr/bin/env bash
# Renders the main window on the offscreen platform, on the simulated
# writer, into docs/window-disconnected.png (right after start-up),
# docs/window-connected.png (after a whole ZK37E transform) and
# docs/window-updates.png (the update page, filled from the sample pages in
# docs/sample-site served on 127.0.0.1). Builds the small rendering program
# first, in ./build or $QUORLEX_BUILD_DIR.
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
# The sample product pages, on a local port.
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$here/docs/sample-site" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 0.5
# No display, no network beyond the local server, no files outside the
# scratch folder.
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch" \
  XDG_RUNTIME_DIR="$scratch" QUORLEX_UPDATE_SITE_BASE_URL="http://127.0.0.1:$port/" \
  "$build/app/quorlex_screenshot" "$here/docs/window-disconnected.png" "$here/docs/window-connected.png" \
  "$here/docs/window-updates.png"
echo "Wrote docs/window-disconnected.png, docs/window-connected.png and docs/window-updates.png"
