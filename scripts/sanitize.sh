#!/usr/bin/env bash
# Builds the GUI-free parts (writer core, simulator, command line, update
# scan, the emulated USB writer) with AddressSanitizer + UndefinedBehaviorSanitizer,
# and the threaded ones (core, simulator, command line) with ThreadSanitizer,
# and runs their tests under each. Any finding fails.
#   scripts/sanitize.sh            both builds
#   scripts/sanitize.sh asan|tsan  one of them
# Build trees: ./build-asan and ./build-tsan (or $QUORLEX_SANITIZE_DIR/...).
# QUORLEX_SANITIZE_BUILD_ONLY=1 builds without running the tests;
# QUORLEX_UNITY_BUILD=1 as in scripts/build.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${QUORLEX_SANITIZE_DIR:-$here}"
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(asan tsan)

# The emulated USB writer too: it parses whatever its usbredir peer sends.
asan_targets=(writer_tests hidapi_backend_tests simulator_tests quorlex-cli cli_tests cli_session_tests
              quorlex_update_scan_tests quorlex-usb-writer usb_writer_tests)
asan_tests=(tests/writer/writer_tests tests/platform/hidapi_backend_tests tests/simulator/simulator_tests tests/cli/cli_tests
            tests/cli/cli_session_tests tests/update/quorlex_update_scan_tests usbstack/usb_writer_tests)
# ThreadSanitizer only where the code runs threads of its own: the core's
# worker, the simulated writer's timeline and the command line over both.
# The hidapi backend, the page scan and the emulated writer run on one
# thread (the page scan's tests add only their test server's).
tsan_targets=(writer_tests simulator_tests quorlex-cli cli_tests cli_session_tests)
tsan_tests=(tests/writer/writer_tests tests/simulator/simulator_tests tests/cli/cli_tests tests/cli/cli_session_tests)

if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$here"
fi

# Lean: -O1, no window, no benchmarks, only the targets above.
build_kind() {
  local kind="$1" flags targets tests
  case "$kind" in
    asan) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
          targets=("${asan_targets[@]}") tests=("${asan_tests[@]}") ;;
    tsan) flags="-fsanitize=thread"
          targets=("${tsan_targets[@]}") tests=("${tsan_tests[@]}") ;;
    *) echo "sanitize.sh: unknown kind $kind (asan or tsan)" >&2; return 2 ;;
  esac
  # GCC drops the stores a destructor makes to its own object; kept, an
  # object used after its destruction (at process exit, say) shows.
  if "${CXX:-c++}" --version 2>/dev/null | grep -q "Free Software Foundation"; then
    flags="$flags -fno-lifetime-dse"
  fi
  local dir="$root/build-$kind" start=$SECONDS unity=OFF
  [ "${QUORLEX_UNITY_BUILD:-0}" = 1 ] && unity=ON
  mkdir -p "$dir"
  # One build at a time in a build folder (CI builds these ahead, in the
  # background); the lock is let go when this function's subshell ends.
  (
    exec 9>"$dir/.build-lock"
    flock 9
    # Line tables (-g1) are all a sanitizer's report needs, and cost far
    # less to compile than full debug information.
    cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUORLEX_BUILD_GUI=OFF -DQUORLEX_BUILD_BENCH=OFF \
      -DCMAKE_UNITY_BUILD=$unity \
      -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer $flags" \
      -DCMAKE_C_FLAGS="-O1 -g1 -fno-omit-frame-pointer $flags" \
      -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null || exit 1
    cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}" || exit 1
  ) || return 1
  echo "sanitize.sh: $kind: built in $((SECONDS - start)) s"
}

# Runs the test programs of one kind (built by build_kind).
test_kind() {
  local kind="$1" tests start=$SECONDS
  case "$kind" in
    asan) tests=("${asan_tests[@]}") ;;
    tsan) tests=("${tsan_tests[@]}") ;;
  esac
  local dir="$root/build-$kind"
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
  local failed=0
  for t in "${tests[@]}"; do
    echo "== $kind: $t"
    if ! (cd "$dir" && "./$t" --gtest_brief=1); then
      echo "sanitize.sh: $kind: $t failed" >&2
      failed=1
    fi
  done
  echo "sanitize.sh: $kind: tests $((SECONDS - start)) s"
  return $failed
}

status=0
built=()
for kind in "${kinds[@]}"; do
  if build_kind "$kind"; then built+=("$kind"); else status=1; fi
done
[ "${QUORLEX_SANITIZE_BUILD_ONLY:-0}" = 1 ] && exit $status
# The kinds' test programs run side by side, one kind per processor; each
# kind's output is shown when it has ended.
pids=()
for kind in "${built[@]}"; do
  test_kind "$kind" >"$root/build-$kind/sanitize-tests.log" 2>&1 &
  pids+=($!)
done
for i in "${!built[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$root/build-${built[$i]}/sanitize-tests.log"
done
exit $status
