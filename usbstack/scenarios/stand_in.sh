# The built-in stand-in images never reach a writer reached through the
# system's HID: quorlex-cli transform --series ZK37E, transform --all and
# watch --count 1 against the emulated writer (hidapi over the guest's
# hidraw node) end with exit code 4 and the stand-in sentence, and the
# writer received no download packet (its trace holds the handshake at
# most, and it holds no image). Then the same three with
# --allow-stand-in-images, the test benches' option, re-flash the writer
# with the stand-in byte for byte (and their traces show the download the
# check above looks for).
# Arguments: BUILD_DIR SOURCE_DIR BUILT_IN_FIRMWARE_DIR
build="$1" built_in="$3"
cli="$build/cli/quorlex-cli"
stand_in="$built_in/zk37e.bin"
sentence="This build carries no firmware for ZK37E: its built-in image is a stand-in. Give the maker's images: choose their folder with \"Firmware folder...\" in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR."
start_udev
wait_writer 30 > /dev/null || finish

# run NAME ARGS...: the writer reset with a trace NAME.trace, quorlex-cli
# with ARGS (at most 60 s), the image the writer received saved as
# NAME.received; the output in $out, the exit code in $rc.
run() {
  local name="$1"
  shift
  writer_ctl reset "trace=$name.trace"
  out="$(timeout 60 "$cli" "$@" 2>&1)"
  rc=$?
  writer_ctl save "$name.received"
}

cases=(
  "transform:transform --series ZK37E"
  "all:transform --all --series ZK37E"
  "watch:watch --series ZK37E --count 1 --log RUNDIR/NAME.csv"
)
for entry in "${cases[@]}"; do
  name="${entry%%:*}" command="${entry#*:}"
  line="${command//RUNDIR/$rundir}"
  read -ra args <<< "${line//NAME/$name}"
  read -ra allowed <<< "${line//NAME/$name-allowed}"

  run "$name" "${args[@]}"
  echo "$out"
  expect_eq "$command: exit code with the stand-in" 4 "$rc"
  expect_contains "$command: the stand-in sentence" "$sentence" "$out"
  expect_not_contains "$command: no success" "Download success!" "$out"
  sent="$(download_packets "$ctl/$name.trace")"
  expect_eq "$command: no download packet reached the writer" "" "$sent"
  expect_eq "$command: the writer holds no image" 0 "$(stat -c %s "$ctl/$name.received" 2>/dev/null)"

  run "$name-allowed" "${allowed[@]}" --allow-stand-in-images
  expect_eq "$command --allow-stand-in-images: exit code" 0 "$rc"
  [ -n "$(download_packets "$ctl/$name-allowed.trace")" ] &&
    pass "$command --allow-stand-in-images: the trace shows the download" ||
    fail "$command --allow-stand-in-images: no download packet in the trace"
  cmp -s "$stand_in" "$ctl/$name-allowed.received" &&
    pass "$command --allow-stand-in-images: the writer received the stand-in byte for byte" ||
    fail "$command --allow-stand-in-images: the received image differs from $stand_in: $out"
done
finish
