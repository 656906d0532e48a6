# Helpers for scenario scripts that run in the test guest (bash, as root, in
# the chroot over this machine's root). QUORLEX_RUNDIR is the run folder,
# shared with the host at the same path. ctl is the (first) writer's
# control folder: the files its commands name (save NAME, trace=NAME) are
# written there.

failures=0
rundir="$QUORLEX_RUNDIR"
ctl="$rundir/ctl"
mkdir -p "$HOME"

# A check that failed is reported and counted; the script goes on.
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: expected [$2], got [$3]"; fi
}
# expect_contains WHAT NEEDLE TEXT
expect_contains() {
  if grep -qF -- "$2" <<< "$3"; then pass "$1"; else fail "$1: [$2] not in: $3"; fi
}
expect_not_contains() {
  if grep -qF -- "$2" <<< "$3"; then fail "$1: [$2] should not be in: $3"; else pass "$1"; fi
}

# Ends the scenario: its exit code is the number of failed checks (capped).
finish() {
  echo "scenario done: $failures failed check(s)"
  [ "$failures" -eq 0 ] && exit 0
  exit 1
}

# Sends one command to the emulated writer through the control folder and
# waits for its reply. writer_ctl_to K sends it to writer K (control
# folder ctlK) when the guest has more than one.
writer_ctl() { writer_ctl_to 1 "$@"; }
writer_ctl_to() {
  local ctl="$rundir/ctl"
  [ "$1" = 1 ] || ctl="$rundir/ctl$1"
  shift
  rm -f "$ctl/reply"
  echo "$*" > "$ctl/cmd.part"
  mv "$ctl/cmd.part" "$ctl/cmd"
  local i
  for i in $(seq 200); do
    if [ ! -e "$ctl/cmd" ] && [ -e "$ctl/reply" ]; then break; fi
    sleep 0.05
  done
  local reply
  reply="$(cat "$ctl/reply" 2>/dev/null)"
  if [ "$reply" != ok ]; then
    fail "writer command \"$*\": ${reply:-no reply}"
    return 1
  fi
}

start_udev() {
  local udevd=/usr/lib/systemd/systemd-udevd
  [ -x "$udevd" ] || udevd=/lib/systemd/systemd-udevd
  mkdir -p /run/udev/rules.d
  "$udevd" --daemon || { fail "systemd-udevd did not start"; return 1; }
  udevadm trigger --action=add
  udevadm settle --timeout=30
}

# The writers' hidraw nodes, one a line, or nothing.
writer_nodes() {
  local d
  for d in /sys/class/hidraw/hidraw*; do
    [ -e "$d/device/uevent" ] || continue
    grep -qi "^HID_ID=0003:00000416:0000A316" "$d/device/uevent" && echo "/dev/$(basename "$d")"
  done
  return 0
}
# The (first) writer's hidraw node, or nothing.
writer_node() {
  local node
  node="$(writer_nodes | head -1)"
  [ -n "$node" ] && echo "$node"
}
# The hidraw node of writer K (on root-hub port K), or nothing.
writer_node_on_port() {
  local node
  for node in $(writer_nodes); do
    if readlink -f "/sys/class/hidraw/${node#/dev/}" | grep -q "/usb[0-9]*/[0-9]*-$1/"; then
      echo "$node"
      return 0
    fi
  done
  return 1
}

# Waits (up to SECONDS, default 30) until the writer's node is there and
# udev is done with it; prints it.
wait_writer() {
  local limit="${1:-30}" i node
  for i in $(seq $((limit * 10))); do
    node="$(writer_node)" && [ -e "$node" ] && break
    node=""
    sleep 0.1
  done
  if [ -z "$node" ]; then
    fail "the writer's hidraw node did not appear within ${limit}s"
    return 1
  fi
  udevadm settle --timeout=30 2>/dev/null || true
  echo "$node"
}

# Waits (up to SECONDS, default 15) until the writer's node has gone.
wait_writer_gone() {
  local limit="${1:-15}" i
  for i in $(seq $((limit * 10))); do
    writer_node >/dev/null || return 0
    sleep 0.1
  done
  fail "the writer's hidraw node did not go within ${limit}s"
  return 1
}

# restore_links NAME: makes the symbolic links of the copy RUNDIR/NAME
# again, as run-guest.sh --copy listed them (PATH<tab>TARGET a line).
restore_links() {
  local dir="$rundir/$1" path target
  [ -f "$dir.links" ] || { fail "no list of links for $dir"; return 1; }
  while IFS=$'\t' read -r path target; do
    [ -n "$path" ] || continue
    ln -sfn "$target" "$dir/$path" || { fail "cannot make the link $dir/$path"; return 1; }
  done < "$dir.links"
}

# The CSV record of quorlex-cli watch (--log FILE), read with Python's csv
# module (quoted fields, CR LF line ends). record_rows FILE: how many data
# rows it has (0 while it is missing). record_column FILE COLUMN: that
# column of every row, one a line, in order.
record_rows() {
  [ -e "$1" ] || { echo 0; return 0; }
  python3 -c 'import csv,sys; print(len(list(csv.DictReader(open(sys.argv[1], newline="")))))' "$1"
}
record_column() {
  python3 -c 'import csv,sys; [print(r[sys.argv[2]]) for r in csv.DictReader(open(sys.argv[1], newline=""))]' "$1" "$2"
}
# record_columns FILE COLUMN...: those columns of every row, a row a line,
# separated by tabs (one Python start for many checks: slow in the guest).
record_columns() {
  python3 -c 'import csv,sys; [print("\t".join(r[c] for c in sys.argv[2:])) for r in csv.DictReader(open(sys.argv[1], newline=""))]' "$@"
}
# wait_record_rows FILE N PID SECONDS: until FILE has N rows, while the
# watch process PID runs, at most SECONDS. A failed check (with OUTPUT, the
# file of watch's output, shown) when it does not get there.
wait_record_rows() {
  local file="$1" want="$2" pid="$3" limit="$4" output="${5:-}"
  local end=$(($(date +%s) + limit))
  while [ "$(date +%s)" -lt "$end" ]; do
    [ "$(record_rows "$file")" -ge "$want" ] && return 0
    # watch may write its last row and end between the two looks: count
    # once more after it has ended.
    if ! kill -0 "$pid" 2>/dev/null; then
      [ "$(record_rows "$file")" -ge "$want" ] && return 0
      break
    fi
    sleep 0.2
  done
  fail "the record did not reach $want rows within ${limit}s: $([ -n "$output" ] && tr -d '\r' < "$output")"
  return 1
}
# wait_ended PID SECONDS: until the process PID (a child of this shell)
# has ended, at most SECONDS; its exit status in $ended_rc, which is empty
# when it is still running.
wait_ended() {
  local pid="$1" end=$(($(date +%s) + $2))
  ended_rc=""
  while [ "$(date +%s)" -lt "$end" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      ended_rc=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# download_packets TRACE: the packets of a download in a writer's trace (as
# its trace=NAME option writes it), one a line as "COMMAND NUMBER" (the
# command code and the packet number in hex, little-endian as sent): every
# CMD_UPDATE_APROM header (a0000000), every continuation packet (00000000),
# and every sync (a4000000) that is not a handshake's, which is followed by
# CMD_GET_FWVER with nothing but syncs between. Nothing when the writer
# received no download packet; a missing trace is a failed check.
download_packets() {
  [ -f "$1" ] || { fail "no trace $1"; return 1; }
  awk '
    /^OUT / { n++; cmd[n] = substr($2, 3, 8); number[n] = substr($2, 11, 8) }
    END {
      for (i = 1; i <= n; i++) {
        if (cmd[i] == "a4000000") {
          j = i + 1
          while (j <= n && cmd[j] == "a4000000") j++
          if (j <= n && cmd[j] == "a6000000") continue
        } else if (cmd[i] != "a0000000" && cmd[i] != "00000000") {
          continue
        }
        print cmd[i], number[i]
      }
    }' "$1"
}

# The checks of a command run with the built-in ZK37E stand-in ($out its
# output, $rc its exit code; NAME.trace and NAME.received the writer's
# trace and the image it received, in the control folder).
# expect_stand_in_refused LABEL NAME: exit code 4, the stand-in sentence,
# and no download packet reached the writer, which holds no image.
# expect_stand_in_sent LABEL NAME STAND_IN: exit code 0, the download in
# the trace, and the writer received the file STAND_IN byte for byte.
stand_in_sentence="This build carries no firmware for ZK37E: its built-in image is a stand-in. Give the maker's images: choose their folder with \"Firmware folder...\" in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR."
expect_stand_in_refused() {
  expect_eq "$1: exit code with the stand-in" 4 "$rc"
  expect_contains "$1: the stand-in sentence" "$stand_in_sentence" "$out"
  expect_not_contains "$1: no success" "Download success!" "$out"
  expect_eq "$1: no download packet reached the writer" "" "$(download_packets "$ctl/$2.trace")"
  expect_eq "$1: the writer holds no image" 0 "$(stat -c %s "$ctl/$2.received" 2>/dev/null)"
}
expect_stand_in_sent() {
  expect_eq "$1: exit code" 0 "$rc"
  if [ -n "$(download_packets "$ctl/$2.trace")" ]; then
    pass "$1: the trace shows the download"
  else
    fail "$1: no download packet in the trace"
  fi
  if cmp -s "$3" "$ctl/$2.received"; then
    pass "$1: the writer received the stand-in byte for byte"
  else
    fail "$1: the received image differs from $3: $out"
  fi
}
