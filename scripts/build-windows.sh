#!/usr/bin/env bash
# Cross-builds Quorlex for 64-bit Windows into ./build-windows (or
# $QUORLEX_WINDOWS_BUILD_DIR) with MinGW-w64: the programs, their tests and
# the release files. Any arguments go to `cmake --build` (a --target, say).
# Like scripts/build.sh it says what it does in one line per stage and keeps
# the build's whole output in build.log in the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_WINDOWS_BUILD_DIR:-$here/build-windows}"
linux_build="${QUORLEX_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-windows-deps.sh"

mkdir -p "$build"
# One build at a time in a build folder (CI builds some ahead, in the background).
exec 9>"$build/.build-lock"
flock 9
log="$build/build.log"
: >"$log"
fail() {
  echo "The Windows build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}
echo "Fetching hidapi's and libsodium's sources for Windows…"
hidapi="$(bash "$here/scripts/fetch-windows-sources.sh" "$build/deps" hidapi 2>>"$log")" || fail
sodium="$(bash "$here/scripts/fetch-windows-sources.sh" "$build/deps" libsodium 2>>"$log")" || fail
# Debian's source carries no configure script: it is made once.
if [ ! -x "$sodium/configure" ]; then
  (cd "$sodium" && ./autogen.sh -s) >>"$log" 2>&1 || fail
fi

echo "Building for Windows (the first build takes a few minutes)…"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$here"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Never a unity build here (whatever QUORLEX_UNITY_BUILD says): <windows.h>
# defines macros (MessageBox, MB_OK, ...) that would reach the sources
# compiled after it in the same unit.
launcher+=(-DCMAKE_UNITY_BUILD=OFF)
# QUORLEX_LINE_TABLES=1 as in scripts/build.sh.
if [ "${QUORLEX_LINE_TABLES:-0}" = 1 ]; then
  launcher+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
else
  launcher+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG")
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DQUORLEX_HIDAPI_SOURCE="$hidapi" -DQUORLEX_SODIUM_SOURCE="$sodium" -DQUORLEX_LINUX_BUILD="$linux_build" \
  "${launcher[@]}" >>"$log" 2>&1 || fail
cmake --build "$build" -j"$(nproc)" "$@" >>"$log" 2>&1 || fail
