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
  expect_stand_in_refused "$command" "$name"
  run "$name-allowed" "${allowed[@]}" --allow-stand-in-images
  expect_stand_in_sent "$command --allow-stand-in-images" "$name-allowed" "$stand_in"
done
finish
