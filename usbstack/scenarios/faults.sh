# Faults over the guest's USB stack. Packet numbers: the handshake runs
# 1, 3, ... 9; after the sync of a transform the numbers start again at 1,
# so 19 and 31 and 41 fall in the download. The images are the test
# bench's own (make_test_images.py), not the built-in stand-ins.
# Arguments: BUILD_DIR SOURCE_DIR
build="$1"
cli="$build/cli/quorlex-cli"
images="$build/usbstack/test-firmware"
start_udev
wait_writer 30 > /dev/null || finish

transform() {  # OPTIONS SERIES FILE
  writer_ctl reset "${1:+$1,}trace=$3.trace"
  local t0=$(date +%s%N)
  out="$("$cli" transform --series "$2" --firmware-dir "$images" 2>&1)"
  rc=$?
  elapsed_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
  writer_ctl save "$3.received"
}

# A spoiled answer: the packet is sent again, then success.
transform spoil=19 ZK31A spoil
expect_eq "spoiled answer: exit code" 0 $rc
expect_contains "spoiled answer: success" "Download success!" "$out"
cmp -s "$images/zk31a.bin" "$ctl/spoil.received" && pass "spoiled answer: image intact" ||
  fail "spoiled answer: received image differs"
[ "$(grep -c '^OUT 00000000001300' "$ctl/spoil.trace")" -ge 1 ] && pass "spoiled answer: a resend went out" ||
  fail "spoiled answer: no resend in the trace"

# A stale answer before the right one: skipped, success.
transform stale=31 ZK36A stale
expect_eq "stale answer: exit code" 0 $rc
expect_contains "stale answer: success" "Download success!" "$out"
cmp -s "$images/zk36a.bin" "$ctl/stale.received" && pass "stale answer: image intact" ||
  fail "stale answer: received image differs"

# A silent writer: the time-out, exit 1. (Packet 3 asks for the version; a
# lost answer to the very first sync is tolerated: the tool goes on.)
writer_ctl reset "silent=3,trace=silent.trace"
out="$("$cli" info 2>&1)"
expect_eq "silent writer: exit code" 1 $?
expect_contains "silent writer: time-out" "Time out!" "$out"

# A short answer (63 bytes on the bus) is dropped by the kernel's HID core,
# so on Linux it arrives as silence and ends in the time-out too.
writer_ctl reset "short=3,trace=short.trace"
out="$("$cli" info 2>&1)"
expect_eq "short answer: exit code" 1 $?
expect_contains "short answer: arrives as silence" "Time out!" "$out"
# The writer did send it: "IN " and 64 bytes (the report id 00 and the 63
# on the bus) as hex.
short_line="$(grep "^IN 00....0000040000" "$ctl/short.trace" | head -1)"
expect_eq "short answer: sent, 63 bytes on the bus" $((3 + 2 * 64)) ${#short_line}
kernel="$(dmesg | grep "Event data for report 0 was too short" | tail -1)"
expect_contains "short answer: the kernel dropped it" "too short (64 vs 63)" "$kernel"

# Pulled out in the middle: exit 1 within seconds, never success.
transform unplug=41 ZK34A unplug
expect_eq "pulled out: exit code" 1 $rc
expect_not_contains "pulled out: no success" "Download success!" "$out"
[ "$elapsed_ms" -lt 10000 ] && pass "pulled out: ended after ${elapsed_ms} ms" ||
  fail "pulled out: took ${elapsed_ms} ms"
echo "$out" | tail -2
wait_writer_gone 10

# Plugged back in, the writer works again.
writer_ctl plug
wait_writer 30 > /dev/null
transform "" ZK34A replug
expect_eq "after re-plug: exit code" 0 $rc
expect_contains "after re-plug: success" "Download success!" "$out"

# What the guest makes in the shared run folder is an ordinary file on the
# host: a device node named cmd reaches the writer as an empty command,
# never as the host's device.
rm -f "$ctl/reply"
if mknod "$ctl/cmd" c 1 5; then
  for _ in $(seq 100); do [ -e "$ctl/reply" ] && [ ! -e "$ctl/cmd" ] && break; sleep 0.05; done
  expect_eq "a device node the guest made is an ordinary file on the host" 'error: unknown command ""' \
    "$(cat "$ctl/reply" 2>/dev/null)"
else
  fail "mknod in the run folder failed"
fi
finish
