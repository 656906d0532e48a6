# The guest benchmark's scenario (bench/windows/guest-run.sh runs it in the
# test guest through usbstack/windows-guest.sh): against the emulated
# writer on the guest's USB stack, ROUNDS rounds of six runs, each watched
# from the writer's hidraw node by quorlex_bus_bench --watch (and the
# guest processor's busy share taken around it):
#   linux-raw        quorlex_bus_bench --raw COUNT (hidapi over hidraw)
#   linux-transform  quorlex-cli transform --series ZK37E
#   wine-raw         bench_hid_round_trips.exe COUNT under Wine (hidapi
#                    over Wine's HID bus, which reads the same hidraw node)
#   wine-transform   quorlex-cli.exe transform --series ZK37E under Wine
# and the raw round trips once more with the answer awaited as the link
# awaits it (linux-link-reads, wine-link-reads: --like-the-link), which
# tells what the link's way of reading adds to the round trip.
# Both transforms send the benchmark's own image (--firmware-dir), and the
# image the writer received is compared with it each time. The files each
# run leaves (RUNDIR/pace-NAME-R.txt, what the watcher saw; RUNDIR/out-
# NAME-R.txt, what the program printed) are what guest-run.sh reports.
# Arguments: WINDOWS_BUILD SOURCE_DIR BUS_BENCH LINUX_CLI RAW_EXE CLI_EXE
#            FIRMWARE_DIR ROUNDS COUNT
bus_bench="$3" linux_cli="$4" raw_exe="$5" cli_exe="$6" firmware="$7" rounds="$8" count="$9"
export WINEPREFIX="$rundir/usbstack-wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export WINEARCH=win64
[ -f "$WINEPREFIX/system.reg" ] || { fail "no Wine prefix in the run folder"; finish; }
restore_links usbstack-wine-prefix || finish

watch_pid=""
stop_all() {
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
trap stop_all EXIT

start_udev
node="$(wait_writer 30)" || finish
# One Wine server for every run, up before the first is timed, and Wine's
# HID bus holding the writer (list shows it) before the first Wine run.
wineserver -p
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1
listed=""
for _ in $(seq 60); do
  if timeout 60 wine "$cli_exe" list </dev/null 2>&1 | grep -q '  0416:a316'; then listed=1; break; fi
  sleep 0.5
done
[ -n "$listed" ] || { fail "Wine's HID bus does not show the writer"; finish; }

# busy_share BEFORE AFTER: how busy the guest's one processor was between
# two readings of /proc/stat's cpu line (idle and I/O wait are its fourth
# and fifth figures), as "guest processor busy: N%".
busy_share() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = split(a, x); split(b, y); total = 0
    for (i = 2; i <= n; i++) total += y[i] - x[i]
    idle = (y[5] - x[5]) + (y[6] - x[6])
    printf "guest processor busy: %.1f%%\n", (total > 0 ? 100 * (total - idle) / total : 0) }'
}
# The share with nothing running but the watcher and Wine's idle programs,
# for comparison.
before="$(head -1 /proc/stat)"
sleep 3
busy_share "$before" "$(head -1 /proc/stat)" > "$rundir/idle-busy.txt"

# What the watcher must have timed: every raw round trip after the first
# (COUNT - 1 gaps); every continuation of the download (the gap before
# the header's answer is left out: ceil((size - 48) / 56) gaps).
size="$(stat -c %s "$firmware/zk37e.bin")"
continuations=$(( (size - 48 + 55) / 56 ))

# measure NAME R GAPS PROGRAM ARGS...: runs the program (Wine's when it
# ends in .exe) while the watcher reads the answers; both outputs kept. The
# watcher must have timed GAPS exchanges.
measure() {
  local name="$1" round="$2" gaps="$3"
  shift 3
  local pace="$rundir/pace-$name-$round.txt" out="$rundir/out-$name-$round.txt"
  "$bus_bench" --watch "$node" > "$pace" 2>&1 &
  watch_pid=$!
  local i
  for i in $(seq 100); do
    grep -q '^watching' "$pace" 2>/dev/null && break
    kill -0 "$watch_pid" 2>/dev/null || break
    sleep 0.05
  done
  grep -q '^watching' "$pace" || fail "$name: the watcher did not start: $(cat "$pace")"
  local rc=0 before after
  before="$(head -1 /proc/stat)"
  case "$1" in
    *.exe) timeout 180 wine "$@" </dev/null 2>&1 | tr -d '\r' > "$out"; rc=${PIPESTATUS[0]} ;;
    *) timeout 180 "$@" </dev/null > "$out" 2>&1 || rc=$? ;;
  esac
  # The last answer reached the program, and so the watcher, before the
  # program ended; a moment more for the watcher to be scheduled.
  after="$(head -1 /proc/stat)"
  sleep 0.2
  kill -TERM "$watch_pid" 2>/dev/null
  wait "$watch_pid"
  local watched=$?
  watch_pid=""
  busy_share "$before" "$after" >> "$pace"
  expect_eq "$name round $round: exit status" 0 "$rc"
  [ "$rc" = 0 ] || cat "$out"
  expect_eq "$name round $round: the watcher timed a run of answers" 0 "$watched"
  expect_eq "$name round $round: exchanges timed" "$gaps" "$(sed -n 's/.*exchanges timed: \([0-9]*\).*/\1/p' "$pace")"
}

# transformed NAME R: the writer received the benchmark's image.
transformed() {
  writer_ctl save "$1-$2.received" || return
  if cmp -s "$firmware/zk37e.bin" "$ctl/$1-$2.received"; then
    pass "$1 round $2: the writer received the benchmark's image byte for byte"
  else
    fail "$1 round $2: the writer received something else"
  fi
}

# One system's three runs; in even rounds the other way round, so that a
# machine whose load drifts during a round does not favour one of them.
runs() {
  local system="$1" round="$2" parts=(raw link-reads transform) part
  [ $((round % 2)) = 0 ] && parts=(transform link-reads raw)
  for part in "${parts[@]}"; do
    case "$system-$part" in
      linux-raw) measure linux-raw "$round" $((count - 1)) "$bus_bench" --raw "$count" ;;
      linux-link-reads) measure linux-link-reads "$round" $((count - 1)) "$bus_bench" --raw "$count" --like-the-link ;;
      linux-transform)
        measure linux-transform "$round" "$continuations" "$linux_cli" transform --series ZK37E --firmware-dir "$firmware"
        transformed linux-transform "$round" ;;
      wine-raw) measure wine-raw "$round" $((count - 1)) "$raw_exe" "$count" ;;
      wine-link-reads) measure wine-link-reads "$round" $((count - 1)) "$raw_exe" "$count" --like-the-link ;;
      wine-transform)
        measure wine-transform "$round" "$continuations" "$cli_exe" transform --series ZK37E --firmware-dir "Z:$firmware"
        transformed wine-transform "$round" ;;
    esac
  done
}

for round in $(seq "$rounds"); do
  runs linux "$round"
  runs wine "$round"
done
finish
