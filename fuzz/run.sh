#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus address and
# undefined-behaviour checks) and runs each for a bounded time. Not part of
# CI. Needs clang-14 and libclang-rt-14-dev.
#   fuzz/run.sh [seconds] [target]   (default 60 s each; targets: page_scan,
#                                     writer_answers; default both)
# page_scan: the product-page text scan. writer_answers: the writer core's
# handshake and download fed arbitrary device answers.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
only="${2:-}"
out="${QUORLEX_FUZZ_DIR:-$here/build-fuzz}"
cxx="${CXX_FUZZ:-clang++-14}"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

if [ -z "$only" ] || [ "$only" = page_scan ]; then
  mkdir -p "$out/corpus"
  "$cxx" "${flags[@]}" -I "$here/update/include" -I "$here/tests/update" \
    "$here/update/page_scan.cpp" "$here/fuzz/page_scan_fuzz.cpp" \
    -o "$out/page_scan_fuzz"
  # New inputs go to the scratch corpus; the checked-in seeds stay as they are.
  "$out/page_scan_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -artifact_prefix="$out/" "$out/corpus" "$here/fuzz/corpus"
fi

if [ -z "$only" ] || [ "$only" = writer_answers ]; then
  mkdir -p "$out/writer_corpus"
  "$cxx" "${flags[@]}" -pthread -DQUORLEX_VERSION='"fuzz"' \
    -I "$here/writer/include" -I "$here/common/include" \
    "$here"/writer/{isp,clock,link,connection,worker,transform,image_store}.cpp \
    "$here/fuzz/writer_answers_fuzz.cpp" -o "$out/writer_answers_fuzz"
  "$out/writer_answers_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=20 \
    -artifact_prefix="$out/writer-" "$out/writer_corpus"
fi
