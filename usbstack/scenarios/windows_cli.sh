# The Windows programs on the guest's USB stack: quorlex-cli.exe under Wine
# reaches the writer through Wine's HID bus on the guest's hidraw node.
# list, info and a ZK37E transform (the image the writer received compared
# byte for byte); then the writer is pulled out and plugged back, and a
# window of the program (the device-events probe) sees the removal and the
# arrival. Run through windows-guest.sh, which puts a Wine prefix with the
# HID bus's hidraw backend switched on into the run folder.
# Arguments: WINDOWS_BUILD SOURCE_DIR CLI_EXE PROBE_EXE
source="$2" cli="$3" probe="$4"
export WINEPREFIX="$rundir/usbstack-wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export WINEARCH=win64
[ -f "$WINEPREFIX/system.reg" ] || { fail "no Wine prefix in the run folder"; finish; }
restore_links usbstack-wine-prefix || finish

# Seconds since the scenario began, for the record of where the time goes.
t0=$(date +%s)
stamp() { echo "[$(($(date +%s) - t0)) s] $*"; }

# Every way out ends Wine's server (and with it Wine's background programs)
# and the probe.
probe_pid=""
stop_wine() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
trap stop_wine EXIT

# wcli ARGS...: quorlex-cli.exe under Wine, its output (line ends made
# plain) in $out and its exit code in $rc; at most LIMIT seconds (default 60).
wcli() {
  out="$(timeout "${LIMIT:-60}" wine "$cli" "$@" 2>&1 </dev/null | tr -d '\r')"
  rc=$?  # pipefail: the program's, unless tr failed
}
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

writer_ctl reset "trace=zk37e.trace"
LIMIT=150 wcli transform --series ZK37E
writer_ctl save "zk37e.received"
expect_eq "transform ZK37E exit code" 0 "$rc"
expect_contains "transform ZK37E" "Download success!" "$out"
if cmp "$source/res/firmware/zk37e.bin" "$ctl/zk37e.received"; then
  pass "ZK37E: the writer received the image byte for byte"
else
  fail "ZK37E: the received image differs from zk37e.bin"
  tail -n 5 <<< "$out"
fi
stamp "transform done"

# The writer pulled out and plugged back while the probe's window listens.
events="$rundir/events.out"
rm -f "$rundir/stop" "$events"
timeout 120 wine "$probe" "Z:$rundir/stop" 100 > "$events" 2>&1 </dev/null &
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

if wait_event 30 '^watching'; then
  pass "the probe's window is registered for device events"
else
  fail "the probe did not start watching: $(cat "$events")"
fi
stamp "probe watching"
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
writer_ctl plug
wait_writer 30 > /dev/null
wait_event 30 '^arrival ' || fail "no arrival reached the window: $(cat "$events")"
wait_listed 30
expect_eq "list after the writer came back: exit code" 0 "$rc"
back="$(listed_path)"
if [ -n "$back" ] && event_paths arrival | grep -qxF -- "${back,,}"; then
  pass "the window saw the writer's arrival"
else
  fail "no arrival names the path list shows [$back]: $(cat "$events")"
fi
stamp "arrival seen"
wcli info
expect_eq "info after the writer came back: exit code" 0 "$rc"
expect_contains "info after the writer came back" "Version:     0x40 (64)" "$out"

touch "$rundir/stop"
probe_rc=""
for _ in $(seq 100); do
  kill -0 "$probe_pid" 2>/dev/null || { wait "$probe_pid"; probe_rc=$?; probe_pid=""; break; }
  sleep 0.1
done
expect_eq "the probe ended on the stop file" 0 "${probe_rc:-still running}"
cat "$events"
stamp "done"
finish
