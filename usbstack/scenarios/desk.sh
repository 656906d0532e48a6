# The desk user's view over the guest's USB stack: access through the udev
# rule, and the window following the writer. The window takes the test
# bench's own images (make_test_images.py) from QUORLEX_FIRMWARE_DIR: the
# built-in ones are stand-ins, which it never sends to a writer reached
# through HID.
# Arguments: BUILD_DIR SOURCE_DIR [WINDOW_TEST]
build="$1" source="$2" window_test="${3:-}"
cli="$build/cli/quorlex-cli"
images="$build/usbstack/test-firmware"
start_udev
node="$(wait_writer 30)" || finish

# Nodes udev has tagged "uaccess", one a line.
uaccess_nodes() {
  udevadm info --export-db | awk '
    /^P: /   { node = "" }
    /^N: /   { node = "/dev/" substr($0, 4) }
    /^[EG]: (CURRENT_)?TAGS=.*:uaccess:/ || /^G: uaccess$/ { if (node != "") print node }
  ' | sort -u
}

# Without the rule: the writer's node is root's alone; an unprivileged user
# is told the writer is there but cannot be opened, and where the rules
# file goes. (list lists what it found, exit 0; a command that needs the
# writer ends with exit 3.)
expect_eq "without the rule: no uaccess tag" "" "$(udevadm info "$node" | grep -w uaccess)"
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
out="$(as_user "$cli" list 2>&1)"
echo "$out"
expect_contains "unprivileged list: found but cannot open" "$node  0416:a316  (found but cannot open" "$out"
expect_contains "unprivileged list: names the rules file" "60-quorlex.rules" "$out"
out="$(as_user "$cli" info 2>&1)"
expect_eq "unprivileged info without the rule: exit code" 3 $?
expect_contains "unprivileged info: cannot be opened" "found but cannot be opened: permission denied" "$out"
expect_contains "unprivileged info: names the rules file" "60-quorlex.rules" "$out"
# doctor says the same, with the fix, and finds no rule and no tag (exit 4).
out="$(as_user "$cli" doctor 2>&1)"
expect_eq "unprivileged doctor without the rule: exit code" 4 $?
echo "$out"
expect_contains "unprivileged doctor: found but cannot be opened, the fix" \
  "FIX   writer $node was found but cannot be opened: permission denied; install 60-quorlex.rules" "$out"
expect_contains "unprivileged doctor: no rules file" "FIX   60-quorlex.rules is not installed where udev reads it" "$out"
expect_contains "unprivileged doctor: no uaccess tag" "FIX   udev did not give $node the uaccess tag" "$out"
before="$(uaccess_nodes)"

# With the rule, after the writer is plugged in again: its hidraw node, and
# no other node, gets the tag.
cp "$source/packaging/60-quorlex.rules" /run/udev/rules.d/
udevadm control --reload
writer_ctl unplug
wait_writer_gone 15
writer_ctl plug
node="$(wait_writer 30)" || finish
udevadm settle --timeout=30
expect_contains "with the rule: uaccess tag on $node" "uaccess" "$(udevadm info "$node" | grep -E '^E: (CURRENT_)?TAGS=')"
after="$(uaccess_nodes)"
added="$(comm -13 <(echo "$before") <(echo "$after") | grep -v '^$')"
expect_eq "with the rule: the tag on no other node" "$node" "$added"
echo "uaccess before the rule: [${before}] after: [${after}]"
# doctor with the rule: root opens the writer, and so does a user given
# access to the node (the ACL the seat manager sets for the user at the
# desk; there is none in the guest).
out="$("$cli" doctor 2>&1)"
expect_eq "doctor with the rule (root): exit code" 0 $?
echo "$out"
expect_contains "doctor with the rule: the writer opens" "OK    writer $node can be opened" "$out"
expect_contains "doctor with the rule: the rules file" "OK    60-quorlex.rules is installed: /run/udev/rules.d/60-quorlex.rules" "$out"
expect_contains "doctor with the rule: the uaccess tag" "OK    udev gave $node the uaccess tag" "$out"
setfacl -m u:65534:rw "$node"
out="$(as_user "$cli" doctor 2>&1)"
expect_eq "doctor with the rule (user given access): exit code" 0 $?
expect_contains "doctor, user given access: the writer opens" "OK    writer $node can be opened" "$out"
expect_contains "doctor, user given access: the node's ACL" "ACL user:nobody:rw-" "$out"
setfacl -b "$node"
rm /run/udev/rules.d/60-quorlex.rules
udevadm control --reload

# The window: connect, pull out, plug back, transform (a Qt Test program).
if [ -n "$window_test" ]; then
  writer_ctl reset "trace=window.trace"
  QT_QPA_PLATFORM=offscreen QUORLEX_UPDATE_SITE_BASE_URL=http://127.0.0.1:1/ QUORLEX_FIRMWARE_DIR="$images" \
    XDG_CONFIG_HOME=/tmp/home/config XDG_DATA_HOME=/tmp/home/data "$window_test"
  expect_eq "window test exit code" 0 $?
  # The test saved what the writer received after its transform.
  cmp -s "$images/zk37e.bin" "$ctl/window.received" &&
    pass "window: the writer received ZK37E byte for byte" || fail "window: received image differs"
fi
finish
