#!/usr/bin/env bash
# Redraws the PNG files in this folder; pass the build folder (default: build at the top).
set -euo pipefail; here="$(cd "$(dirname "$0")" && pwd)"; build="${1:-$here/../../build}"; cmake --build "$build" --target quorlex_make_artwork && "$build/res/artwork/quorlex_make_artwork" "$here"
