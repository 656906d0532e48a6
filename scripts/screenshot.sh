#!/usr/bin/env bash
# Renders the main window on the offscreen platform, on the simulated
# writer, into docs/window-disconnected.png (right after start-up),
# docs/window-connected.png (after a whole ZK37E transform) and
# docs/window-updates.png (the update page, filled from the sample pages in
# docs/sample-site served on 127.0.0.1), then the firmware images' looks:
# docs/window-stand-in-box.png (the box for a stand-in picked while the
# writer is reached as through the system's HID) and
# docs/window-about-images.png (the About box once a folder of two listed
# images of its own has been chosen). Builds the small rendering program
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
# A folder of the maker's images, as a distributor lays one out: two raw
# flash images (vector table, then a pattern) and their SHA256SUMS.
mkdir -p "$scratch/maker-images" "$scratch/images-config"
python3 - "$scratch/maker-images" <<'PY'
import struct, sys
folder = sys.argv[1]
for name, seed in (("zk34a.bin", 9), ("zk37e.bin", 3)):
    image = bytearray((i * 37 + seed) & 0xFF for i in range(4000))
    image[0:8] = struct.pack("<II", 0x20002000, 0x000000C1)
    open(folder + "/" + name, "wb").write(image)
PY
(cd "$scratch/maker-images" && sha256sum zk34a.bin zk37e.bin >SHA256SUMS)
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch/images-config" \
  XDG_RUNTIME_DIR="$scratch" "$build/app/quorlex_screenshot" --images "$scratch/maker-images" \
  "$here/docs/window-stand-in-box.png" "$here/docs/window-about-images.png"
echo "Wrote docs/window-disconnected.png, docs/window-connected.png and docs/window-updates.png"
echo "Wrote docs/window-stand-in-box.png and docs/window-about-images.png"
