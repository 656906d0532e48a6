#!/usr/bin/env bash
# quorlex-cli.exe writing to a console under Wine (a real terminal from
# tmux, not a pipe): its Chinese, Japanese and German texts show as those
# characters, with the table of transform --all aligned by their width, and
# the console's own code page is the same after the program as before.
#
#   cli_console_test.sh WINE_PREFIX WINDOWS_CLI SCRATCH
set -uo pipefail
prefix="$1" cli="$2" scratch="$3"
if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed (bash scripts/install-windows-deps.sh installs it)"
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
session="quorlex-console-$$"
socket="$scratch/tmux.socket"
trap 'tmux -S "$socket" kill-server >/dev/null 2>&1 || true' EXIT

# The runs, one after the other on one console; each one's end is marked.
cat >"$scratch/runs.sh" <<RUNS
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
wine cmd /c chcp >"$scratch/chcp-before.txt" 2>&1
wine "$cli" --language zh_TW bogus
echo "END 1 \$?"
wine "$cli" --language ja --simulate=count=2 transform --all --series ZK37E
echo "END 2 \$?"
wine "$cli" --language de --simulate=absent list
echo "END 3 \$?"
wine cmd /c chcp >"$scratch/chcp-after.txt" 2>&1
echo "ALL DONE"
sleep 600
RUNS
tmux -S "$socket" new-session -d -s "$session" -x 200 -y 100 "bash $scratch/runs.sh"
for _ in $(seq 1 240); do
  tmux -S "$socket" capture-pane -p -S -1000 -t "$session" >"$scratch/screen.txt" 2>/dev/null
  grep -q "ALL DONE" "$scratch/screen.txt" && break
  sleep 0.5
done

failures=0
expect() {
  if ! grep -qF -- "$1" "$scratch/screen.txt"; then
    echo "FAIL: the console does not show: $1"
    failures=$((failures + 1))
  fi
}
expect "ALL DONE"
expect "quorlex-cli: 未知的命令 bogus"
expect "請參閱「quorlex-cli --help」。"
expect "END 1 2"
expect "ライター 2 台中 2 台が成功しました。"
expect "END 2 0"
expect "Kein Programmiergerät gefunden."
expect "END 3 3"
# The table's columns: each row's checksum starts under the heading's
# "イメージ", counted in cells (a CJK character takes two).
python3 - "$scratch/screen.txt" <<'PY' || failures=$((failures + 1))
import sys, unicodedata
def cells(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
head = next((l for l in lines if l.startswith("パス")), None)
rows = [l for l in lines if l.startswith("/dev/hidraw-sim") and "0x3D83" in l]
if head is None or len(rows) != 2:
    sys.exit("FAIL: no summary table on the console")
column = cells(head[: head.index("イメージ")])
for row in rows:
    if cells(row[: row.index("0x3D83")]) != column:
        sys.exit("FAIL: a row's checksum is not under its heading: " + row)
PY
if ! cmp -s "$scratch/chcp-before.txt" "$scratch/chcp-after.txt"; then
  echo "FAIL: the console's code page changed: $(cat "$scratch/chcp-before.txt") then $(cat "$scratch/chcp-after.txt")"
  failures=$((failures + 1))
fi
if [ "$failures" != 0 ]; then
  echo "The console showed:"
  grep -v '^\s*$' "$scratch/screen.txt" | grep -v '\[#* *\]' | head -40
  exit 1
fi
echo "console ok"
