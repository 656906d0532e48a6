#!/usr/bin/env bash
# CI's short runs of what is not a test: every benchmark program once in its
# short mode (as its bench/*/CMakeLists.txt registers it with
# quorlex_bench_smoke), then each fuzz target for a few seconds
# (fuzz/run.sh), so that neither can stop building or running unseen. Any
# failure fails the script; the time of each run is printed.
#   scripts/smoke.sh [bench|fuzz]      (default both)
# Uses the build in ./build (or $QUORLEX_BUILD_DIR), configured by
# scripts/build.sh; QUORLEX_FUZZ_SECONDS (default 5) is each fuzz target's
# time.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORLEX_BUILD_DIR:-$here/build}"
what="${1:-all}"
case "$what" in all|bench|fuzz) ;; *) echo "smoke.sh: unknown part $what (bench or fuzz)" >&2; exit 2 ;; esac
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
failed=()

if [ "$what" != fuzz ]; then
  list="$build/bench/smoke-runs.tsv"
  [ -f "$list" ] || { echo "smoke.sh: no $list (run scripts/build.sh first)" >&2; exit 1; }
  mapfile -t names < <(cut -f1 "$list")
  targets=("${names[@]}")
  # The bus benchmark runs against the emulated writer in the test guest.
  printf '%s\n' "${names[@]}" | grep -qx quorlex_bus_bench && targets+=(quorlex-usb-writer)
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >"$build/smoke-build.log" 2>&1 ||
      { tail -n 40 "$build/smoke-build.log" >&2; echo "smoke.sh: building the benchmarks failed" >&2; exit 1; }
  fi
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    IFS=$'\t' read -ra words <<< "$line"
    name="${words[0]}"
    start=$SECONDS
    echo "== benchmark $name: ${words[*]:1}"
    if (cd "$build" && "${words[@]:1}") < /dev/null > "$build/smoke-$name.log" 2>&1; then
      echo "   ok after $((SECONDS - start)) s"
    else
      rc=$?
      tail -n 30 "$build/smoke-$name.log"
      echo "   FAILED (exit $rc) after $((SECONDS - start)) s; whole output in $build/smoke-$name.log"
      failed+=("$name")
    fi
  done < "$list"
fi

if [ "$what" != bench ]; then
  start=$SECONDS
  echo "== fuzz targets, ${QUORLEX_FUZZ_SECONDS:-5} s each"
  if bash "$here/fuzz/run.sh" "${QUORLEX_FUZZ_SECONDS:-5}" > "$build/smoke-fuzz.log" 2>&1; then
    echo "   ok after $((SECONDS - start)) s"
  else
    tail -n 40 "$build/smoke-fuzz.log"
    echo "   FAILED after $((SECONDS - start)) s; whole output in $build/smoke-fuzz.log"
    failed+=(fuzz)
  fi
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "smoke.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "smoke.sh: all passed"
