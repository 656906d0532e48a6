#!/usr/bin/env bash
# The guest benchmark: the Windows link's pace on a real USB stack, set
# beside the Linux one in the same guest. Boots the test guest once and
# runs bench/windows/guest_bench.sh there against the emulated writer:
# raw HID round trips through hidapi (quorlex_bus_bench --raw on Linux,
# bench_hid_round_trips.exe under Wine, through Wine's HID bus) beside a
# ZK37E transform (quorlex-cli, quorlex-cli.exe under Wine) of the
# benchmark's own image (bench/usbstack/bench_image.py), ROUNDS rounds of
# the four. Every run is timed from the same place, the writer's hidraw
# node in the guest, as the time between one answer and the next (one
# exchange); the raw programs also time their own calls. Prints the
# median, 90th percentile and largest time of an exchange for each, the
# ratio transform / raw on each system (the goal: within 1.05 under Wine,
# as on Linux), and where a raw round trip's time goes.
#
#   bash bench/windows/guest-run.sh [--quick] [LINUX_BUILD [WINDOWS_BUILD [ROUNDS [COUNT]]]]
#
# Defaults: build/, build-windows/, 3 rounds, 1,000 round trips a run;
# --quick: one round of 200 (CI's short run). Needs both builds
# (scripts/build.sh, scripts/build-windows.sh) and the packages of both
# install scripts; takes two to four minutes (QEMU emulates the guest's CPU,
# so other load on the machine shows in the figures).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
quick=""
[ "${1:-}" = --quick ] && { quick=1; shift; }
linux_build="$(readlink -m "${1:-$here/build}")"
windows_build="$(readlink -m "${2:-$here/build-windows}")"
rounds="${3:-3}" count="${4:-1000}"
[ -n "$quick" ] && rounds=1 count=200
bus_bench="$linux_build/bench/usbstack/quorlex_bus_bench"
linux_cli="$linux_build/cli/quorlex-cli"
raw_exe="$windows_build/bench/windows/bench_hid_round_trips.exe"
cli_exe="$windows_build/cli/quorlex-cli.exe"
for f in "$linux_build/usbstack/quorlex-usb-writer" "$bus_bench" "$linux_cli" "$raw_exe" "$cli_exe"; do
  [ -f "$f" ] || { echo "missing $f: build it first (scripts/build.sh, scripts/build-windows.sh)" >&2; exit 1; }
done
firmware="$windows_build/bench/windows/firmware"
python3 "$here/bench/usbstack/bench_image.py" "$firmware"

rundir="$windows_build/tests/windows/runs/guest_bench"
rm -f "$rundir"/pace-*.txt "$rundir"/out-*.txt "$rundir/idle-busy.txt"
bash "$here/usbstack/windows-guest.sh" "$linux_build" "$windows_build" "$here" \
  "$here/bench/windows/guest_bench.sh" "$bus_bench" "$linux_cli" "$raw_exe" "$cli_exe" "$firmware" "$rounds" "$count"

# The figures: for each run, the watcher's line "between answers: median M
# us, p90 P us, max X us, mean A us"; for the raw programs also their own
# "round trip", "hid_write" and "hid_read_timeout" lines. Over the rounds,
# the median of each figure, but the largest of the maxima; a ratio is the
# median of the rounds' own ratios.
python3 - "$rundir" "$rounds" <<'PY'
import glob, os, re, statistics, sys

rundir, rounds = sys.argv[1], int(sys.argv[2])
LINE = re.compile(r"^\s*(.+?): median ([0-9.]+) us, p90 ([0-9.]+) us, max ([0-9.]+) us, mean ([0-9.]+) us")


def figures(path):
    found = {}
    for line in open(path, errors="replace"):
        m = LINE.match(line)
        if m:
            found[m.group(1)] = tuple(float(v) for v in m.groups()[1:])
    return found


def over_rounds(kind, name, what):
    values = []
    for path in sorted(glob.glob(os.path.join(rundir, f"{kind}-{name}-*.txt"))):
        f = figures(path).get(what)
        if f is None:
            sys.exit(f"no \"{what}\" figures in {path}:\n" + open(path, errors="replace").read())
        values.append(f)
    if not values:
        sys.exit(f"no {kind} files for {name} in {rundir}")
    return (statistics.median(v[0] for v in values), statistics.median(v[1] for v in values),
            max(v[2] for v in values), statistics.median(v[3] for v in values))


labels = {
    "linux-raw": "Linux raw round trip",
    "linux-link-reads": "Linux raw, read like the link",
    "linux-transform": "Linux quorlex-cli transform",
    "wine-raw": "Wine raw round trip",
    "wine-link-reads": "Wine raw, read like the link",
    "wine-transform": "Wine quorlex-cli.exe transform",
}
pace = {name: over_rounds("pace", name, "between answers") for name in labels}


def row(label, f, width=32):
    print(f"{label:{width}}" + "".join(f"{v:9.1f} us" for v in f))


def round_figures(kind, name, what):
    """Each round's figures, in round order."""
    paths = sorted(glob.glob(os.path.join(rundir, f"{kind}-{name}-*.txt")),
                   key=lambda p: int(p.rsplit("-", 1)[1].split(".")[0]))
    return [figures(p)[what] for p in paths]


# The machine's load moves whole rounds (under Wine an exchange slips from
# three of the bus's frames to four when the machine is busy), so each
# ratio is taken within a round, between runs made one after the other,
# and the median of the rounds' ratios is given.
def ratios(a, b):
    fa, fb = round_figures("pace", a, "between answers"), round_figures("pace", b, "between answers")
    return [statistics.median(x[i] / y[i] for x, y in zip(fa, fb)) for i in range(4)]


def ratio(label, a, b):
    print(f"{label:32}" + "".join(f"{v:11.3f}x" for v in ratios(a, b)))


head = f"{'':32}{'median':>12}{'p90':>12}{'max':>12}{'mean':>12}"
print("\nguest benchmark: one exchange, from one answer to the next at the writer's hidraw node")
print("\nmean exchange, each round (in this order within odd rounds, the other way round within even ones)")
print(f"{'round':32}" + "".join(f"{r:>12}" for r in range(1, rounds + 1)))
for name, label in labels.items():
    print(f"{label:32}" + "".join(f"{f[3]:9.1f} us" for f in round_figures("pace", name, "between answers")))
print(f"\neach figure the median over {rounds} round(s), max the largest of all; "
      f"ratios the median of the rounds' ratios")
print(head)
for system in ("linux", "wine"):
    for part in ("raw", "link-reads", "transform"):
        row(labels[f"{system}-{part}"], pace[f"{system}-{part}"])
    name = "Linux" if system == "linux" else "Wine"
    ratio(f"{name}: transform / raw", f"{system}-transform", f"{system}-raw")
    ratio(f"{name}: link's reads / raw", f"{system}-link-reads", f"{system}-raw")
ratio("Wine / Linux, raw", "wine-raw", "linux-raw")
ratio("Wine / Linux, transform", "wine-transform", "linux-transform")

print("\nthe guest's processor busy while the program ran, its start included (median of the rounds)")
for name, label in labels.items():
    busy = []
    for path in glob.glob(os.path.join(rundir, f"pace-{name}-*.txt")):
        for line in open(path, errors="replace"):
            if line.startswith("guest processor busy:"):
                busy.append(float(line.split(":")[1].strip().rstrip("%")))
    print(f"{label:32}{statistics.median(busy) if busy else float('nan'):10.1f}%")
idle = os.path.join(rundir, "idle-busy.txt")
if os.path.exists(idle):
    print(f"{'nothing running (3 s)':32}{float(open(idle).read().split(':')[1].strip().rstrip('%')):10.1f}%")

print("\nexchanges by whole milliseconds (the bus's 1 ms frames), share of all rounds")
for name, label in labels.items():
    counts = {}
    for path in glob.glob(os.path.join(rundir, f"pace-{name}-*.txt")):
        for line in open(path, errors="replace"):
            if line.startswith("exchanges by milliseconds"):
                for item in line.split(":", 1)[1].split():
                    ms, n = item.split(":")
                    counts[int(ms)] = counts.get(int(ms), 0) + int(n)
    total = sum(counts.values()) or 1
    print(f"{label:32}" + ", ".join(f"{ms} ms {100 * n / total:.1f}%" for ms, n in sorted(counts.items())
                                     if 100 * n / total >= 0.1))

print("\nthe raw programs' own timing of a round trip and its two calls")
print(f"{'':50}{head[32:]}")
for name in ("linux-raw", "linux-link-reads", "wine-raw", "wine-link-reads"):
    for what in ("round trip", "hid_write", "hid_read_timeout") + (
            ("the look (and a clock read)",) if "link" in name else ()):
        row(f"{labels[name].replace(' round trip', '')}: {what}", over_rounds("out", name, what), 50)

for name in ("linux-link-reads", "wine-link-reads"):
    found = []
    for path in glob.glob(os.path.join(rundir, f"out-{name}-*.txt")):
        for line in open(path, errors="replace"):
            m = re.match(r"\s*the look found the answer: (\d+) of (\d+)", line)
            if m:
                found.append(f"{m.group(1)} of {m.group(2)}")
    print(f"{labels[name]}: the look found the answer already there in {', '.join(found)}")

lin = ratios("linux-transform", "linux-raw")[3]
win = ratios("wine-transform", "wine-raw")[3]
print(f"\ngoal: the Wine transform within 1.05x of Wine's raw round trips (mean, that is the whole "
      f"download): {'met' if win <= 1.05 else 'NOT met'} ({win:.3f}x; Linux {lin:.3f}x)")
PY
