#!/usr/bin/env bash
# Runs one scenario script in a QEMU guest against the emulated USB writer.
#
#   run-guest.sh --guest DIR --writer PROGRAM --rundir DIR [--timeout SEC]
#                [--writer-options TEXT] [--writers N] [--copy DIR]
#                SCRIPT [ARG...]
#
# Starts the writer (listening on a free port of 127.0.0.1), boots the guest
# from DIR/vmlinuz and DIR/initrd.img with the writer attached to its xHCI
# controller, and runs SCRIPT (with ARGs) as root inside the guest, with
# guest-lib.sh sourced first. The run folder is shared writable at the same
# path in the guest; the writer's control folder is RUNDIR/ctl. What the
# guest makes there is an ordinary file on this machine: owners, modes and
# special files (FIFOs, device nodes, links) the guest creates are kept in
# extended attributes (mapped-xattr), never made real here, where the
# writer and this script run as root. With
# --writers N (1 to 4), N writers are started, writer K on root-hub port K,
# the second and later with control folders RUNDIR/ctl2, RUNDIR/ctl3, ...
# With --copy DIR, DIR is copied to RUNDIR/NAME (its own name) before the
# guest starts: a Wine prefix, say, which Wine in the guest must be able to
# write. Files below DIR's top are hard links (a prefix holds hundreds of
# megabytes of DLLs, only read); the files at its top (the registry, which
# Wine rewrites) are copies of their own, so the original stays as it was.
# Symbolic links made here cannot be followed in the guest (in the run
# folder only the guest's own links work): they are left out of the copy
# and listed in RUNDIR/NAME.links, from which restore_links NAME
# (guest-lib.sh) makes them again in the guest.
# Prints the script's output, and exits with its exit code. QEMU and the
# writers are stopped on every path; a guest that does not finish within
# the time limit, or cannot boot, fails with the tail of its serial log.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
guest="" writer="" rundir="" timeout=240 options="" writers=1 copy=""
while [ $# -gt 0 ]; do
  case "$1" in
    --guest) guest="$2"; shift 2 ;;
    --writer) writer="$2"; shift 2 ;;
    --rundir) rundir="$2"; shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    --writer-options) options="$2"; shift 2 ;;
    --writers) writers="$2"; shift 2 ;;
    --copy) copy="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "run-guest: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
script="${1:?run-guest: no scenario script}"
shift
fail() { echo "run-guest: $*" >&2; exit 1; }
[ -s "$guest/vmlinuz" ] && [ -s "$guest/initrd.img" ] || fail "no guest image in $guest"
[ -x "$writer" ] || fail "no emulated writer at $writer"
case "$writers" in [1-4]) ;; *) fail "--writers takes 1 to 4, not $writers" ;; esac
command -v qemu-system-x86_64 >/dev/null || fail "qemu-system-x86_64 is missing (bash scripts/install-deps.sh)"
script="$(readlink -f "$script")"
[ -f "$script" ] || fail "no scenario script $script"

rundir="$(readlink -m "$rundir")"
case "$rundir" in *[[:space:]]*|*,*) fail "the run folder's path must have no blanks or commas: $rundir" ;; esac
rm -rf "$rundir"
mkdir -p "$rundir"
if [ -n "$copy" ]; then
  [ -d "$copy" ] || fail "nothing to copy at $copy"
  copied="$rundir/$(basename "$copy")"
  cp -a --link "$copy" "$copied" 2>/dev/null || { rm -rf "$copied"; cp -a "$copy" "$copied"; }
  find "$copied" -maxdepth 1 -type f -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
  find "$copied" -type l -printf '%P\t%l\n' > "$copied.links"
  find "$copied" -type l -delete
fi
serial="$rundir/serial.log"

# Writer K's files: ctl, port and writer.log for the first, ctlK, portK and
# writerK.log for the others.
suffix() { [ "$1" = 1 ] || echo "$1"; }

writer_pids="" qemu_pid=""
stop_all() {
  # By pid only: the writers first ask nicely, then QEMU and the writers go.
  for pid in $qemu_pid $writer_pids; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in $qemu_pid $writer_pids; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  qemu_pid="" writer_pids=""
}
trap stop_all EXIT
trap 'echo "run-guest: interrupted" >&2; exit 130' INT TERM

tail_log() {
  echo "---- last lines of the guest's serial log ($serial) ----" >&2
  if [ -s "$serial" ]; then tail -n 40 "$serial" >&2; else echo "(empty)" >&2; fi
  if [ -s "$rundir/output" ]; then
    echo "---- last lines of the scenario's output ----" >&2
    tail -n 40 "$rundir/output" >&2
  fi
  local log
  for log in "$rundir"/writer*.log; do
    [ -s "$log" ] || continue
    echo "---- the emulated writer's messages ($log) ----" >&2
    tail -n 20 "$log" >&2
  done
}

redir_args=()
for k in $(seq "$writers"); do
  s="$(suffix "$k")"
  mkdir -p "$rundir/ctl$s"
  writer_args=(--control "$rundir/ctl$s" --port-file "$rundir/port$s")
  [ -n "$options" ] && writer_args+=(--options "$options")
  "$writer" "${writer_args[@]}" > "$rundir/writer$s.log" 2>&1 &
  pid=$!
  writer_pids="$writer_pids $pid"
  for _ in $(seq 100); do
    [ -s "$rundir/port$s" ] && break
    kill -0 "$pid" 2>/dev/null || { tail_log; fail "the emulated writer $k did not start"; }
    sleep 0.05
  done
  [ -s "$rundir/port$s" ] || fail "the emulated writer $k did not report its port"
  redir_args+=(-chardev "socket,id=c$k,host=127.0.0.1,port=$(cat "$rundir/port$s")"
               -device "usb-redir,chardev=c$k,bus=xhci.0,port=$k")
done

# The scenario (copied into the run folder, which the guest sees), with the
# helpers first and its arguments quoted.
cp "$script" "$rundir/scenario.sh"
{
  echo "set -uo pipefail"
  printf 'source %q\n' "$here/guest-lib.sh"
  printf 'set --'
  printf ' %q' "$@"
  echo
  printf 'source %q\n' "$rundir/scenario.sh"
} > "$rundir/guest.sh"

start=$(date +%s)
qemu-system-x86_64 -machine q35 -accel tcg -m 512 -smp 1 -nodefaults -no-user-config \
  -display none -no-reboot -serial "file:$serial" \
  -kernel "$guest/vmlinuz" -initrd "$guest/initrd.img" \
  -append "console=ttyS0 quiet panic=-1 quorlex.rundir=$rundir" \
  -device qemu-xhci,id=xhci \
  "${redir_args[@]}" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
  -virtfs "local,path=$rundir,mount_tag=rundir,security_model=mapped-xattr,multidevs=remap" \
  > "$rundir/qemu.log" 2>&1 &
qemu_pid=$!

timed_out=1
for _ in $(seq $((timeout * 5))); do
  if ! kill -0 "$qemu_pid" 2>/dev/null; then timed_out=0; break; fi
  sleep 0.2
done
qemu_rc=0
if [ $timed_out = 1 ]; then
  stop_all
  tail_log
  fail "the guest did not finish within ${timeout}s"
fi
wait "$qemu_pid" || qemu_rc=$?
qemu_pid=""
elapsed=$(( $(date +%s) - start ))

if [ ! -f "$rundir/exit-code" ]; then
  cat "$rundir/qemu.log" >&2 || true
  tail_log
  fail "the guest did not boot or did not run the scenario (QEMU exit $qemu_rc)"
fi
cat "$rundir/output"
rc="$(cat "$rundir/exit-code")"
echo "run-guest: scenario exit code $rc after ${elapsed}s in the guest"
# A packet the boot loader refused means the tool broke the protocol, even
# where the scenario itself went on to pass.
if grep -h "VIOLATION" "$rundir"/writer*.log >&2; then
  echo "run-guest: the emulated writer refused packets (above)" >&2
  [ "$rc" != 0 ] || rc=1
fi
if [ "$rc" != 0 ]; then
  tail_log
fi
exit "$rc"
