# The Windows programs on the guest's USB stack: quorlex-cli.exe under Wine
# reaches the writer through Wine's HID bus on the guest's hidraw node.
# list and info; then quorlex-cli.exe watch re-flashes the writer with ZK37E
# twice: first as the writer present when it starts, then, the writer
# pulled out and plugged back with nothing stored, as the arrival its
# device notifications report; a window of the program (the device-events
# probe) sees the removal and the arrival too. Each time the image the
# writer received is compared byte for byte, and the record's rows are
# checked (result, series, what the boot loader reported, both checksums,
# the interface path and the place). The images are the test bench's own
# (make_test_images.py): the built-in ones are stand-ins. Before that, with
# the built-in images (when the build embeds the stand-ins), transform,
# transform --all and watch end with exit code 4 and the stand-in sentence,
# and the writer received no download packet; with --allow-stand-in-images,
# the test benches' option, watch re-flashes it with the stand-in. Run through windows-guest.sh, which puts a Wine prefix with the
# HID bus's hidraw backend switched on into the run folder.
# Arguments: WINDOWS_BUILD SOURCE_DIR CLI_EXE PROBE_EXE TEST_FIRMWARE_DIR
#            BUILT_IN_STAND_INS_DIR (empty: the build embeds other images)
cli="$3" probe="$4" images="$5" built_in="${6:-}"
export WINEPREFIX="$rundir/usbstack-wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export WINEARCH=win64
[ -f "$WINEPREFIX/system.reg" ] || { fail "no Wine prefix in the run folder"; finish; }
restore_links usbstack-wine-prefix || finish

# Seconds since the scenario began, for the record of where the time goes.
t0=$(date +%s)
stamp() { echo "[$(($(date +%s) - t0)) s] $*"; }

# Every way out ends Wine's server (and with it Wine's background programs),
# watch and the probe.
probe_pid="" watch_pid=""
stop_wine() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
trap stop_wine EXIT

# wine_run PROGRAM ARGS...: a program under Wine, its output (line ends
# made plain) in $out and its exit code in $rc; at most LIMIT seconds
# (default 60). wcli ARGS...: quorlex-cli.exe so.
wine_run() {
  out="$(timeout "${LIMIT:-60}" wine "$@" 2>&1 </dev/null | tr -d '\r')"
  rc=$?  # pipefail: the program's, unless tr failed
}
wcli() { wine_run "$cli" "$@"; }
# The writer's interface path as list shows it, or nothing.
listed_path() { awk '/  0416:a316/ { print $1; exit }' <<< "$out"; }
# wait_listed SECONDS: until list shows the writer.
wait_listed() {
  local end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$end" ]; do
    LIMIT=30 wcli list
    [ -n "$(listed_path)" ] && return 0
    sleep 0.5
  done
  fail "list did not show the writer within $1 s: $out"
  return 1
}

start_udev
node="$(wait_writer 30)" || finish
stamp "the writer is at $node"

# One server for every command; the first program starts Wine's background
# programs, among them the HID bus and the plug-and-play service, without
# which no window hears of devices coming and going.
wineserver -p
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1
pgrep -x plugplay.exe >/dev/null || timeout 60 wine net start plugplay </dev/null >/dev/null 2>&1
pgrep -x plugplay.exe >/dev/null && pass "the plug-and-play service runs" || fail "plugplay.exe is not running"
stamp "Wine is up"

# The probe's window listens from here on; it comes up while list and info
# run. Its registration for device events is done before watch makes its
# own: two made at once were seen to fail under Wine ("not watching").
events="$rundir/events.out"
rm -f "$rundir/stop" "$events"
timeout 230 wine "$probe" "Z:$rundir/stop" 220 > "$events" 2>&1 </dev/null &
probe_pid=$!
# wait_event SECONDS PATTERN: until a line of the probe's output matches.
wait_event() {
  local end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$end" ]; do
    grep -q "$2" "$events" 2>/dev/null && return 0
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.2
  done
  grep -q "$2" "$events" 2>/dev/null
}
# event_paths KIND: the paths of the probe's KIND lines, in lower case.
event_paths() { tr -d '\r' < "$events" | awk -v kind="$1" '$1 == kind { print tolower($2) }'; }

wait_listed 30 || finish
expect_eq "list exit code" 0 "$rc"
path="$(listed_path)"
expect_contains "list shows the writer on Wine's HID bus" "vid_0416&pid_a316" "${path,,}"
stamp "list: $path"

wcli info
expect_eq "info exit code" 0 "$rc"
for line in "Version:     0x40 (64)" "Device id:   0x00235100" "Config0:     0xFFFFFF7F" "Config1:     0x0001F000"; do
  expect_contains "info" "$line" "$out"
done
stamp "info done"

if wait_event 60 '^watching'; then
  pass "the probe's window is registered for device events"
else
  fail "the probe did not start watching: $(cat "$events")"
fi
stamp "probe watching"

# The built-in stand-in never reaches the writer without the test benches'
# option; the watch runs start after the probe's window has registered for
# device events, as the watch below does. Each command runs with the writer
# reset and tracing (NAME.trace); what the writer received is saved as
# NAME.received. stand_in_run NAME ARGS...: quorlex-cli.exe ARGS so.
stand_in_run() {
  local name="$1"
  shift
  writer_ctl reset "trace=$name.trace"
  wcli "$@"
  writer_ctl save "$name.received"
  stamp "$name: exit code $rc"
}
if [ -n "$built_in" ]; then
  for entry in "transform:transform --series ZK37E" "all:transform --all --series ZK37E" \
               "watch:watch --series ZK37E --count 1 --log Z:RUNDIR/NAME.csv"; do
    name="${entry%%:*}" command="${entry#*:}"
    line="${command//RUNDIR/$rundir}"
    read -ra args <<< "${line//NAME/stand-in-$name}"
    stand_in_run "stand-in-$name" "${args[@]}"
    echo "$out"
    expect_stand_in_refused "$command" "stand-in-$name"
    # With the option: watch's attempts, processes of their own that watch
    # starts with its own code on this system. transform and transform
    # --all take it as on Linux, where usbstack_stand_in checks them (left
    # out here to keep the scenario short: each is a whole download).
    [ "$name" = watch ] || continue
    read -ra args <<< "${line//NAME/allowed-$name}"
    stand_in_run "allowed-$name" "${args[@]}" --allow-stand-in-images
    expect_stand_in_sent "$command --allow-stand-in-images" "allowed-$name" "$built_in/zk37e.bin"
  done
fi

# The transform is done by watch: its first attempt is for the writer
# present when it starts; then, with watch still running, the writer is
# pulled out and plugged back with a fresh boot loader while the probe's
# window listens too, and watch's second attempt is for the arrival its
# device-interface notifications report. Each attempt is quorlex-cli.exe
# started by watch on the writer's interface path.
image="$images/zk37e.bin"
log="$rundir/line.csv"
rm -f "$log"
writer_ctl reset "trace=zk37e.trace"
timeout 200 wine "$cli" watch --series ZK37E --count 2 --log "Z:$log" --firmware-dir "Z:$images" > "$rundir/watch.out" 2>&1 </dev/null &
watch_pid=$!
for _ in $(seq 600); do
  [ -e "$log" ] && break
  kill -0 "$watch_pid" 2>/dev/null || break
  sleep 0.1
done
stamp "watch has opened its record"
wait_record_rows "$log" 1 "$watch_pid" 120 "$rundir/watch.out"
writer_ctl save "watch1.received"
cmp -s "$image" "$ctl/watch1.received" && pass "ZK37E (writer present at the start): the writer received the image byte for byte" ||
  fail "ZK37E (writer present at the start): the received image differs from zk37e.bin"
stamp "first attempt done"

writer_ctl unplug
wait_writer_gone 15
# The system may name the device in another case than the enumeration did.
wait_event 20 '^removal ' || fail "no removal reached the window: $(cat "$events")"
if event_paths removal | grep -qxF -- "${path,,}"; then
  pass "the window saw the writer's removal"
else
  fail "no removal names the writer's path [$path]: $(cat "$events")"
fi
stamp "removal seen"
# Plugged back with a fresh boot loader (nothing stored): what it holds
# afterwards comes from the second attempt.
writer_ctl reset
wait_writer 30 > /dev/null
wait_event 30 '^arrival ' || fail "no arrival reached the window: $(cat "$events")"
stamp "arrival seen"
# The probe has done its part: it ends while watch's second attempt runs.
touch "$rundir/stop"
wait_ended "$probe_pid" 10 && probe_pid=""
expect_eq "the probe ended on the stop file" 0 "${ended_rc:-still running}"
wait_record_rows "$log" 2 "$watch_pid" 120 "$rundir/watch.out"
if ! wait_ended "$watch_pid" 30; then
  kill "$watch_pid" 2>/dev/null
  wait "$watch_pid" 2>/dev/null
  fail "watch did not end after two attempts"
fi
watch_pid=""
tr -d '\r' < "$rundir/watch.out"
tr -d '\r' < "$log"
expect_eq "watch: exit status" 0 "$ended_rc"
writer_ctl save "watch2.received"
cmp -s "$image" "$ctl/watch2.received" && pass "ZK37E (writer plugged back): the writer received the image byte for byte" ||
  fail "ZK37E (writer plugged back): the received image differs from zk37e.bin"
stamp "second attempt done"

# The record: two successes of ZK37E on the path list shows, with what
# info reads and the image's own checksum from both sides.
checksum="$(python3 -c 'import sys; print("0x%04X" % (sum(open(sys.argv[1], "rb").read()) & 0xFFFF))' "$image")"
size="$(stat -c %s "$image")"
# The place comes from the configuration manager (the location of the
# device node above the HID interface). Wine 8's CM_Get_Parent and
# CM_Get_DevNode_Registry_PropertyW are stubs that always fail, so here
# the place is empty, and each line of watch names the writer by its
# interface path instead, as list shows it.
columns="result series boot_loader_version device_id config0 config1 image_size image_checksum writer_checksum node place"
row="$(printf '%s\t' success ZK37E 0x40 0x00235100 0xFFFFFF7F 0x0001F000 "$size" "$checksum" "$checksum" "$path")"
# shellcheck disable=SC2086
expect_eq "the record's rows ($columns)" "$row
$row" "$(record_columns "$log" $columns)"
expect_eq "watch's lines name the writer by its interface path" 2 "$(tr -d '\r' < "$rundir/watch.out" | grep -cF -- "  $path  ")"
if event_paths arrival | grep -qxF -- "${path,,}"; then
  pass "the window's arrival names the path of watch's second attempt"
else
  fail "no arrival names the path of watch's second attempt: $(cat "$events")"
fi
cat "$events"
stamp "done"
finish
