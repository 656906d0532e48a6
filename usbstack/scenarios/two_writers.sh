# Two writers on the guest's USB stack (writer K on root-hub port K):
# transform --all re-flashes both at once, one process each, and each
# writer receives the series' image byte for byte; then once more with
# the second writer silent, which fails that row only. The images are the
# test bench's own (make_test_images.py), not the built-in stand-ins.
# Last, the device events contract (tests/platform/device_events_test.cpp)
# against libudev's monitor: its program, built for this, pulls both
# writers out and plugs them in through their control folders, and the
# kernel and systemd-udevd report it. It starts with both pulled out.
# Arguments: BUILD_DIR SOURCE_DIR
build="$1"
cli="$build/cli/quorlex-cli"
images="$build/usbstack/test-firmware"
image="$images/zk37e.bin"
start_udev
for _ in $(seq 300); do
  [ "$(writer_nodes | wc -l)" = 2 ] && break
  sleep 0.1
done
udevadm settle --timeout=30
node1="$(writer_node_on_port 1)" node2="$(writer_node_on_port 2)"
expect_eq "two writers' nodes" 2 "$(writer_nodes | wc -l)"
[ -n "$node1" ] && [ -n "$node2" ] && [ "$node1" != "$node2" ] ||
  { fail "no node for each writer: [$node1] [$node2]"; finish; }
echo "writer 1 at $node1, writer 2 at $node2"

# transform_all OPTIONS2 NAME: both writers reset (writer 2 with OPTIONS2),
# transform --all, each writer's received image saved as NAME.received.
transform_all() {
  writer_ctl_to 1 reset "trace=$2.trace"
  writer_ctl_to 2 reset "${1:+$1,}trace=$2.trace"
  out="$("$cli" transform --all --series ZK37E --firmware-dir "$images" 2>&1)"
  rc=$?
  echo "$out"
  writer_ctl_to 1 save "$2.received"
  writer_ctl_to 2 save "$2.received"
}
# The summary table's rows (the lines that start with a writer's node) and
# a writer's result column.
rows() { grep -cE '^/dev/hidraw[0-9]+ ' <<< "$out"; }
result_of() { awk -v node="$1" '$1 == node { print $2 }' <<< "$out"; }
# received_ok K NAME: writer K received the ZK37E image byte for byte.
received_ok() {
  local dir="$rundir/ctl"
  [ "$1" = 1 ] || dir="$rundir/ctl$1"
  cmp -s "$image" "$dir/$2.received"
}

transform_all "" both
expect_eq "transform --all: exit code" 0 $rc
expect_eq "transform --all: two rows" 2 "$(rows)"
expect_contains "transform --all: summary" "2 of 2 writers succeeded." "$out"
for k in 1 2; do
  node="node$k"
  expect_eq "transform --all: writer $k's row" success "$(result_of "${!node}")"
  received_ok $k both && pass "transform --all: writer $k received ZK37E byte for byte" ||
    fail "transform --all: writer $k's received image differs from zk37e.bin"
done

# Writer 2 does not answer its version request: a time-out there, writer 1
# unaffected.
transform_all silent=3 one-silent
expect_eq "transform --all, one writer silent: exit code" 1 $rc
expect_eq "transform --all, one writer silent: two rows" 2 "$(rows)"
expect_contains "transform --all, one writer silent: summary" "1 of 2 writers succeeded." "$out"
expect_eq "transform --all, one writer silent: writer 1's row" success "$(result_of "$node1")"
received_ok 1 one-silent && pass "transform --all, one writer silent: writer 1 received ZK37E byte for byte" ||
  fail "transform --all, one writer silent: writer 1's received image differs"
result2="$(result_of "$node2")"
[ -n "$result2" ] && [ "$result2" != success ] && pass "transform --all, one writer silent: writer 2's row is $result2" ||
  fail "transform --all, one writer silent: writer 2's row is [$result2]"

writer_ctl_to 1 unplug
writer_ctl_to 2 unplug
for _ in $(seq 150); do
  [ -z "$(writer_nodes)" ] && break
  sleep 0.1
done
expect_eq "device events: both writers pulled out" "" "$(writer_nodes)"
udevadm settle --timeout=30
"$build/tests/platform/device_events_usb_tests"
expect_eq "device events contract: exit code" 0 $?
finish
