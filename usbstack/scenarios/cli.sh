# quorlex-cli over the guest's USB stack: list, info (a current and a legacy
# boot loader), and a transform of every series, the image the writer
# received compared byte for byte with the series' image. The images are the
# test bench's own (make_test_images.py): the built-in ones are stand-ins,
# which a writer reached through HID is never given.
# Arguments: BUILD_DIR SOURCE_DIR
build="$1"
cli="$build/cli/quorlex-cli"
images="$build/usbstack/test-firmware"
start_udev
node="$(wait_writer 30)" || finish

out="$("$cli" list 2>&1)"
expect_eq "list exit code" 0 $?
expect_contains "list shows the writer's node" "$node  0416:a316" "$out"

# info prints what the writer was given, for a current and a legacy
# (below 35) boot loader.
for opts in "" "version=34,devid=0x00C35A01,config0=0x12345678,config1=0x9ABCDEF0"; do
  writer_ctl reset $opts
  out="$("$cli" info 2>&1)"
  expect_eq "info exit code [$opts]" 0 $?
  if [ -z "$opts" ]; then
    want=("Version:     0x40 (64)" "Device id:   0x00235100" "Config0:     0xFFFFFF7F" "Config1:     0x0001F000")
  else
    want=("Version:     0x22 (34)" "Device id:   0x00C35A01" "Config0:     0x12345678" "Config1:     0x9ABCDEF0")
  fi
  for line in "${want[@]}"; do expect_contains "info [$opts]" "$line" "$out"; done
  expect_contains "info names the node [$opts]" "$node" "$out"
done

# Every series; one of them on a legacy boot loader. The writer records the
# image it received and the traffic.
series=("ZK31A:zk31a" "ZK32A, ZK33A:zk32a" "ZK34A:zk34a" "ZK36A:zk36a" "ZK37E:zk37e")
for entry in "${series[@]}"; do
  name="${entry%%:*}" file="${entry##*:}"
  opts="trace=$file.trace"
  [ "$file" = zk32a ] && opts="version=34,$opts"
  writer_ctl reset "$opts"
  out="$("$cli" transform --series "$name" --firmware-dir "$images" 2>&1)"
  rc=$?
  writer_ctl save "$file.received"
  expect_eq "transform $name exit code" 0 $rc
  expect_contains "transform $name" "Download success!" "$out"
  if cmp "$images/$file.bin" "$ctl/$file.received"; then
    pass "$name: the writer received the image byte for byte"
  else
    fail "$name: the received image differs from $file.bin"
  fi
  if [ -s "$ctl/$file.trace" ] && grep -q "^OUT " "$ctl/$file.trace" && grep -q "^IN " "$ctl/$file.trace"; then
    pass "$name: traffic trace kept in $ctl/$file.trace"
  else
    fail "$name: no traffic trace"
  fi
done
finish
