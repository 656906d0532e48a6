#!/usr/bin/env bash
# The set-up scripts on a machine where the packages are installed and the
# build is done: one line per stage, nothing of the build's own output when
# standard output is not a terminal, the build's percentage when it is.
# Usage: stage_lines_test.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
export QUORLEX_BUILD_DIR="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"
    echo "--- expected"; printf '%s\n' "$2"
    echo "--- got"; printf '%s\n' "$3"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}
building="Building (the first build takes a few minutes)…"

# build.sh into a pipe: the stage line alone.
out="$(bash "$here/scripts/build.sh" --target quorlex-cli)"
check "build.sh, not a terminal" "$building" "$out"

# build.sh on a terminal: the stage line, then the build's percentage on
# one line that is cleared at the end.
out="$(script -qec "bash '$here/scripts/build.sh' --target quorlex-cli" /dev/null | tr -d '\r')"
case "$out" in
  "$building"*100%*) echo "ok: build.sh on a terminal shows the percentage" ;;
  *) echo "FAIL: build.sh on a terminal"; printf '%s\n' "$out" | od -c | head; failures=$((failures + 1)) ;;
esac

# test.sh: its stages, then the test run (a stand-in ctest here, so that the
# suite does not run itself; the Windows build's stages are left out).
mkdir -p "$scratch/bin"
printf '#!/bin/sh\necho "ctest stand-in"\n' >"$scratch/bin/ctest"
chmod +x "$scratch/bin/ctest"
out="$(PATH="$scratch/bin:$PATH" QUORLEX_WINDOWS=0 bash "$here/scripts/test.sh")"
check "test.sh" "$building
Running the tests…
ctest stand-in" "$out"

# run.sh without a display and without a writer: its stages, then the
# transform on the simulated writer, one percentage a line.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" bash "$here/scripts/run.sh")"
check "run.sh, first lines" "$building
No writer attached: using the simulated writer.
Re-flashing the writer with the ZK37E image…" "$(printf '%s\n' "$out" | head -n 3)"
check "run.sh, last line" "Download success!" "$(printf '%s\n' "$out" | tail -n 1)"

[ "$failures" -eq 0 ]
