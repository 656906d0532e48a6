#!/usr/bin/env bash
# quorlex-cli.exe under Wine against the simulated writer, beside the Linux
# build's quorlex-cli: list, info and a transform of every series, each run
# with --trace. Every report in both directions must be the same byte for
# byte, and so must the output (line ends aside) and the exit status.
#
#   cli_trace_test.sh LINUX_CLI WINE_RUN WINDOWS_CLI SCRATCH
set -euo pipefail
linux_cli="$1" wine_run="$2" windows_cli="$3" scratch="$4"
if [ ! -x "$linux_cli" ]; then
  echo "FAIL: the Linux build's quorlex-cli is missing ($linux_cli): build it first (scripts/build.sh)"
  exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch/data"
failures=0
runs=0

# run NAME ARGS...: both programs with the same arguments.
run() {
  local name="$1"
  shift
  runs=$((runs + 1))
  local dir="$scratch/$name"
  mkdir -p "$dir"
  local linux_status=0 windows_status=0
  XDG_DATA_HOME="$scratch/data" timeout 120 "$linux_cli" "$@" --trace "$dir/linux.trace" \
    >"$dir/linux.out" 2>"$dir/linux.err" || linux_status=$?
  timeout 120 "$wine_run" "$windows_cli" "$@" --trace "Z:$dir/windows.trace" \
    >"$dir/windows.raw" 2>"$dir/windows.err" || windows_status=$?
  tr -d '\r' <"$dir/windows.raw" >"$dir/windows.out"
  local problems=()
  [ "$linux_status" = "$windows_status" ] || problems+=("exit status $linux_status on Linux, $windows_status on Windows")
  if [ ! -s "$dir/linux.trace" ]; then
    # A run that opens no writer (list) writes no report.
    [ ! -s "$dir/windows.trace" ] || problems+=("only the Windows run wrote a trace")
  elif ! cmp -s "$dir/linux.trace" "$dir/windows.trace"; then
    problems+=("the traces differ: $(cmp "$dir/linux.trace" "$dir/windows.trace" 2>&1 | head -n 1)")
  fi
  cmp -s "$dir/linux.out" "$dir/windows.out" || problems+=("the outputs differ")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name (exit $linux_status, $(wc -l <"$dir/linux.trace") trace lines)"
  else
    failures=$((failures + 1))
    echo "FAIL: $name: ${problems[*]}"
    diff "$dir/linux.out" "$dir/windows.out" | head -n 10 || true
    diff "$dir/linux.trace" "$dir/windows.trace" 2>/dev/null | head -n 6 || true
    head -n 5 "$dir/windows.err"
  fi
}

run list list --simulate
run info info --simulate
run info_legacy_boot_loader info --simulate=version=0x20
i=0
for series in ZK31A "ZK32A, ZK33A" ZK34A ZK36A ZK37E; do
  run "transform_$i" transform --simulate --series "$series"
  i=$((i + 1))
done
# A failing transform: a spoiled answer resent, then a silent writer.
run transform_spoiled_answer transform --simulate=spoil=21 --series ZK37E
run transform_silent_writer transform --simulate=silent=21 --series ZK31A

echo "$runs runs, $failures failed"
[ "$failures" -eq 0 ]
