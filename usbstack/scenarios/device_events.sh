# The device events contract (tests/platform/device_events_test.cpp) against
# libudev's monitor on the guest's USB stack: the contract's program, built
# for this, pulls two emulated writers out and plugs them in through their
# control folders, and the kernel and systemd-udevd report it. It starts
# with both pulled out.
# Arguments: BUILD_DIR SOURCE_DIR
build="$1"
program="$build/tests/platform/device_events_usb_tests"
[ -x "$program" ] || { fail "no $program (built with the tests)"; finish; }
start_udev
wait_writer 30 >/dev/null || finish
writer_ctl_to 1 unplug
writer_ctl_to 2 unplug
for _ in $(seq 150); do
  [ -z "$(writer_nodes)" ] && break
  sleep 0.1
done
expect_eq "both writers pulled out" "" "$(writer_nodes)"
udevadm settle --timeout=30
"$program" --gtest_brief=0
expect_eq "device events contract exit code" 0 $?
finish
