#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus address and
# undefined-behaviour checks) through the project's CMake build, and runs
# each for a bounded time. Needs clang-14 and libclang-rt-14-dev (installed
# by scripts/install-deps.sh). CI runs it for a few seconds a target.
#   fuzz/run.sh [seconds] [target]   (default 60 s each; targets: page_scan,
#                                     writer_answers; default both)
# page_scan: the product-page text scan. writer_answers: the writer core's
# handshake and download fed arbitrary device answers.
# Build tree: ./build-fuzz (or $QUORLEX_FUZZ_DIR); a finding is kept there.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
only="${2:-}"
out="${QUORLEX_FUZZ_DIR:-$here/build-fuzz}"
cxx="${CXX_FUZZ:-clang++-14}"
cc="${CC_FUZZ:-clang-14}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz/run.sh: seconds must be a number, not $seconds" >&2; exit 2 ;; esac
case "$only" in ""|page_scan|writer_answers) ;; *) echo "fuzz/run.sh: unknown target $only" >&2; exit 2 ;; esac
command -v "$cxx" >/dev/null || { echo "fuzz/run.sh: $cxx is missing (bash scripts/install-deps.sh)" >&2; exit 1; }

targets=()
[ -z "$only" ] || [ "$only" = page_scan ] && targets+=(page_scan_fuzz)
[ -z "$only" ] || [ "$only" = writer_answers ] && targets+=(writer_answers_fuzz)

mkdir -p "$out"
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$here"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Every library the targets link carries the coverage and the checks.
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
[ "${QUORLEX_UNITY_BUILD:-0}" = 1 ] && launcher+=(-DCMAKE_UNITY_BUILD=ON) || launcher+=(-DCMAKE_UNITY_BUILD=OFF)
# One build at a time in the build folder (CI builds it ahead, in the background).
exec 9>"$out/.build-lock"
flock 9
cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  "${launcher[@]}" -DQUORLEX_BUILD_FUZZ=ON -DQUORLEX_BUILD_GUI=OFF -DQUORLEX_BUILD_TESTS=OFF \
  -DQUORLEX_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; echo "fuzz/run.sh: configuring $out failed" >&2; exit 1; }
cmake --build "$out" -j"$(nproc)" --target "${targets[@]}"
exec 9>&-
# QUORLEX_FUZZ_BUILD_ONLY=1: build the targets, run none.
[ "${QUORLEX_FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
  echo "== $target for ${seconds}s"
  case "$target" in
    page_scan_fuzz)
      # New inputs go to the scratch corpus; the checked-in seeds stay as
      # they are.
      mkdir -p "$out/corpus"
      "$out/fuzz/page_scan_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -artifact_prefix="$out/" "$out/corpus" "$here/fuzz/corpus"
      ;;
    writer_answers_fuzz)
      mkdir -p "$out/writer_corpus"
      "$out/fuzz/writer_answers_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=20 \
        -artifact_prefix="$out/writer-" "$out/writer_corpus"
      ;;
  esac
done
