#!/usr/bin/env bash
# Prints the bus benchmark: boots the test guest once and runs
# quorlex_bus_bench there against the emulated USB writer (1,000 raw hidapi
# round trips, then a ZK37E transform of the benchmark's own image, made by
# bench_image.py; time per exchange and the ratio).
#
#   bash bench/usbstack/run.sh [BUILD_DIR] [ROUNDS]
#
# Needs a build with the tests and benchmarks on (the default) and the
# packages of scripts/install-deps.sh; takes about a minute.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(readlink -f "${1:-$here/build}")"
rounds="${2:-7}"
writer="$build/usbstack/quorlex-usb-writer"
bench="$build/bench/usbstack/quorlex_bus_bench"
for f in "$writer" "$bench"; do
  [ -x "$f" ] || { echo "missing $f: cmake --build $build --target $(basename "$f")" >&2; exit 1; }
done
bash "$here/usbstack/make-guest.sh" "$build/usbstack/guest"
firmware="$build/bench/usbstack/firmware"
python3 "$here/bench/usbstack/bench_image.py" "$firmware"
scenario="$(mktemp)"
trap 'rm -f "$scenario"' EXIT
cat > "$scenario" <<'SCENARIO'
start_udev
wait_writer 30 > /dev/null || finish
"$1" "$2" "$3" || fail "the benchmark failed"
finish
SCENARIO
bash "$here/usbstack/run-guest.sh" --guest "$build/usbstack/guest" --writer "$writer" \
  --rundir "$build/usbstack/runs/bench" --timeout 300 "$scenario" "$bench" "$firmware" "$rounds"
