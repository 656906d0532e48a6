#!/usr/bin/env bash
# Builds the text-scan fuzz target with clang's libFuzzer (plus address and
# undefined-behaviour checks) and runs it for a bounded time. Not part of
# CI. Needs clang-14 and libclang-rt-14-dev.
#   fuzz/run.sh [seconds]   (default 60)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
out="${QUORLEX_FUZZ_DIR:-$here/build-fuzz}"
cxx="${CXX_FUZZ:-clang++-14}"
mkdir -p "$out/corpus"
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$here/update/include" \
  "$here/update/page_scan.cpp" "$here/fuzz/page_scan_fuzz.cpp" \
  -o "$out/page_scan_fuzz"
# New inputs go to the scratch corpus; the checked-in seeds stay as they are.
"$out/page_scan_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" "$here/fuzz/corpus"
