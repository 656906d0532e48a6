#!/usr/bin/env bash
# Sets the writer benchmark of the Windows build, run under Wine, beside the
# Linux build's on this machine in the same run: one exchange through the
# link on the simulated writer, and a ZK37E transform. Each program runs
# ROUNDS times, alternating, and the median of each figure is compared; the
# goal is the Windows build within 1.5x of the Linux one. Then the pieces an
# exchange is made of (bench/windows/primitives.cpp), each timed alone on
# both sides, show where a gap comes from.
#
#   bash bench/windows/run.sh [ROUNDS] [--quick]
#
# Needs both builds: scripts/build.sh (build/) and scripts/build-windows.sh
# (build-windows/); QUORLEX_BUILD_DIR and QUORLEX_WINDOWS_BUILD_DIR name
# other folders. Takes one to two minutes with the defaults (the machine's
# load moves the figures: give it several rounds when it is busy).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
linux_build="${QUORLEX_BUILD_DIR:-$here/build}"
windows_build="${QUORLEX_WINDOWS_BUILD_DIR:-$here/build-windows}"
rounds="${1:-3}"
quick=()
[ "${2:-}" = "--quick" ] && quick=(--quick)
linux="$linux_build/bench/writer/bench_writer"
windows="$windows_build/bench/writer/bench_writer.exe"
linux_parts="$linux_build/bench/writer/bench_primitives"
windows_parts="$windows_build/bench/writer/bench_primitives.exe"
for f in "$linux" "$windows" "$linux_parts" "$windows_parts"; do
  [ -f "$f" ] || { echo "missing $f: build it first (scripts/build.sh, scripts/build-windows.sh)" >&2; exit 1; }
done

export WINEPREFIX="$windows_build/wine-prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  timeout 300 wineboot -i >/dev/null 2>&1
fi
# One wineserver for the whole run, so that no round pays for starting it;
# ended on every way out. Only this prefix's server is touched.
wineserver -p >/dev/null 2>&1 || true  # one may be running already
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
trap 'exit 130' INT TERM
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true

out="$(mktemp -d)"
trap 'rm -rf "$out"; wineserver -k >/dev/null 2>&1 || true' EXIT
for r in $(seq 1 "$rounds"); do
  timeout 300 "$linux" "${quick[@]}" >"$out/linux-$r.txt"
  timeout 300 wine "$windows" "${quick[@]}" </dev/null | tr -d '\r' >"$out/windows-$r.txt"
done
# The pieces of an exchange, timed alone once on each side.
timeout 120 "$linux_parts" "${quick[@]}" >"$out/parts-linux.txt"
timeout 120 wine "$windows_parts" "${quick[@]}" </dev/null | tr -d '\r' >"$out/parts-windows.txt"

# The median of one figure over a program's rounds: exchange in us, or
# transform in ms; "none" when a round printed none.
median() {
  local kind="$1"
  shift
  local values
  if [ "$kind" = exchange ]; then
    values="$(sed -n 's/^one exchange through the link: \([0-9.]*\) us.*/\1/p' "$@")"
  else
    values="$(sed -n 's/^transform of .* exchanges, \([0-9.]*\) ms total.*/\1/p' "$@")"
  fi
  [ -n "$values" ] || { echo none; return; }
  sort -g <<<"$values" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
linux_ex="$(median exchange "$out"/linux-*.txt)"
linux_tr="$(median transform "$out"/linux-*.txt)"
windows_ex="$(median exchange "$out"/windows-*.txt)"
windows_tr="$(median transform "$out"/windows-*.txt)"
if [ "$linux_ex" = none ] || [ "$windows_ex" = none ] || [ "$linux_tr" = none ] || [ "$windows_tr" = none ]; then
  echo "a benchmark printed no figures:" >&2
  cat "$out"/*.txt >&2
  exit 1
fi
awk -v le="$linux_ex" -v lt="$linux_tr" -v we="$windows_ex" -v wt="$windows_tr" -v rounds="$rounds" 'BEGIN {
  printf "writer benchmark, median of %d rounds each, simulated writer\n", rounds
  printf "%-34s %12s %12s %8s\n", "", "Linux", "Wine", "ratio"
  printf "%-34s %9.2f us %9.2f us %7.2fx\n", "one exchange through the link", le, we, we / le
  printf "%-34s %9.2f ms %9.2f ms %7.2fx\n", "ZK37E transform (its download)", lt, wt, wt / lt
  ok = we / le <= 1.5 && wt / lt <= 1.5
  printf "goal: the Wine figures within 1.5x of the Linux ones: %s\n", ok ? "met" : "NOT met"
}'
# Each piece beside its Linux figure; the Windows-only calls stand alone.
awk 'function name(line) { return substr(line, 1, 44) }
  FNR == NR { v[name($0)] = $(NF - 1); next }
  FNR == 1 { printf "\nthe pieces of an exchange, timed alone (one run each)\n" }
  { n = name($0); sub(/ +$/, "", n)
    if (name($0) in v) printf "%-44s %9s %-2s %9s %-2s %6.1fx\n", n, v[name($0)], $NF, $(NF - 1), $NF, ($(NF - 1)) / (v[name($0)] > 0 ? v[name($0)] : 1)
    else printf "%-44s %12s %9s %-2s\n", n, "-", $(NF - 1), $NF }' "$out/parts-linux.txt" "$out/parts-windows.txt"
