# A production line on the guest's USB stack (writer K on root-hub port K):
# quorlex-cli watch is running when three writers are plugged in one after
# another; the second pulls itself out in the middle of its transform and
# is plugged back. The record has four rows (success, unplugged, success,
# success) at three distinct places, and each writer received the image
# byte for byte. Writer 1 stays plugged in all along and is flashed once.
# The images are the test bench's own (make_test_images.py), not the
# built-in stand-ins.
# Arguments: BUILD_DIR SOURCE_DIR
build="$1"
cli="$build/cli/quorlex-cli"
images="$build/usbstack/test-firmware"
image="$images/zk37e.bin"
log="$rundir/line.csv"
start_udev
for _ in $(seq 300); do
  [ "$(writer_nodes | wc -l)" = 3 ] && break
  sleep 0.1
done
expect_eq "three writers' nodes at boot" 3 "$(writer_nodes | wc -l)"
writer_ctl_to 2 unplug
writer_ctl_to 3 unplug
for _ in $(seq 150); do
  [ "$(writer_nodes | wc -l)" = 1 ] && break
  sleep 0.1
done
expect_eq "writers 2 and 3 pulled out before the session" 1 "$(writer_nodes | wc -l)"

rm -f "$log"
"$cli" watch --series ZK37E --count 4 --log "$log" --firmware-dir "$images" > "$rundir/watch.out" 2>&1 &
watch_pid=$!

# wait_rows N: until the record has N rows (at most 90 s).
wait_rows() { wait_record_rows "$log" "$1" "$watch_pid" 90 "$rundir/watch.out"; }

wait_rows 1
# Writer 2 arrives, armed to pull itself out at packet 41 of the download.
writer_ctl_to 2 reset "unplug=41"
wait_rows 2
for _ in $(seq 100); do
  writer_node_on_port 2 > /dev/null || break
  sleep 0.1
done
writer_node_on_port 2 > /dev/null && fail "writer 2's node is still there after it pulled itself out"
# Plugged back with a fresh boot loader: a new attempt.
writer_ctl_to 2 reset
wait_rows 3
writer_ctl_to 3 plug
wait_rows 4

if ! wait_ended "$watch_pid" 30; then
  kill "$watch_pid" 2>/dev/null
  wait "$watch_pid" 2>/dev/null
  fail "watch did not end after four attempts"
fi
cat "$rundir/watch.out"
cat "$log"
expect_eq "watch: exit status (one attempt unplugged)" 1 "$ended_rc"

expect_eq "the record's results in order" "success unplugged success success" "$(record_column "$log" result | paste -sd' ')"
expect_eq "three distinct physical places" 3 "$(record_column "$log" place | grep -v '^$' | sort -u | wc -l)"
places="$(record_column "$log" place)"
expect_eq "the unplugged writer came back at the same place" "$(sed -n 2p <<< "$places")" "$(sed -n 3p <<< "$places")"

for k in 1 2 3; do
  writer_ctl_to $k save "watch$k.received"
  dir="$rundir/ctl"
  [ "$k" = 1 ] || dir="$rundir/ctl$k"
  cmp -s "$image" "$dir/watch$k.received" && pass "writer $k received ZK37E byte for byte" ||
    fail "writer $k's received image differs from zk37e.bin"
done
finish
