#!/usr/bin/env bash
# Configures and builds Quorlex into ./build (or $QUORLEX_BUILD_DIR); any
# arguments go to `cmake --build` (a --target, say). It says what it does in
# one line per stage. On a terminal the build's own percentage shows on one
# line as it goes; otherwise the build is quiet. The build's whole output is
# kept in build.log in the build folder, and its end is shown when it fails.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"

echo "Building (the first build takes a few minutes)…"
mkdir -p "$build"
# One build at a time in a build folder (CI builds some ahead, in the background).
exec 9>"$build/.build-lock"
flock 9
log="$build/build.log"
fail() {
  echo "The build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}
# ccache keeps the compiled objects between builds, also of other clones
# of the tree: paths below the tree's top count as relative.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$here"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# QUORLEX_UNITY_BUILD=1 compiles a target's sources a few at a time as one
# unit: much less work for a build from scratch (CI), more for a change to
# one file, so it is off by default.
[ "${QUORLEX_UNITY_BUILD:-0}" = 1 ] && launcher+=(-DCMAKE_UNITY_BUILD=ON) || launcher+=(-DCMAKE_UNITY_BUILD=OFF)
# QUORLEX_LINE_TABLES=1: debug information as line tables only (-g1), enough
# for a backtrace, and much cheaper to compile and link than full (CI).
if [ "${QUORLEX_LINE_TABLES:-0}" = 1 ]; then
  launcher+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
else
  launcher+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG")
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >"$log" 2>&1 || fail
if [ -t 1 ]; then
  # "[ 42%] Building ..." (make) or "[12/345] ..." (ninja) becomes "  42%".
  set +e
  cmake --build "$build" -j"$(nproc)" "$@" 2>&1 | tee -a "$log" | awk '
    match($0, /^\[ *[0-9]+%\]/) { p = substr($0, RSTART + 1, RLENGTH - 3); gsub(/ /, "", p) }
    match($0, /^\[[0-9]+\/[0-9]+\]/) { split(substr($0, 2, RLENGTH - 2), n, "/"); p = int(n[1] * 100 / n[2]) }
    p != "" && p != shown { printf "\r  %s%%", p; fflush(); shown = p }
    END { if (p != "") printf "\r\033[K" }'
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || fail
else
  cmake --build "$build" -j"$(nproc)" "$@" >>"$log" 2>&1 || fail
fi
