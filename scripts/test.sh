#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"
echo "Running the tests…"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
# The Windows programs, cross-built with MinGW-w64, and their tests under
# Wine (QUORLEX_WINDOWS=0 leaves them out).
[ "${QUORLEX_WINDOWS:-1}" = 0 ] || bash "$here/scripts/test-windows.sh"
