#!/usr/bin/env bash
# No DLL beside the programs or in the current folder runs inside them.
# Copies of quorlex-cli.exe and quorlex.exe lie in a folder with a DLL of
# the tests' own (planted.dll, which leaves NAME.loaded beside itself when
# anything loads it) under the names the programs load or import that
# Windows does not protect as known DLLs: hid.dll and cfgmgr32.dll (loaded
# by name at run time), WININET.dll and COMCTL32.dll (imported). The folder
# is also the current one. `quorlex-cli.exe list` and the window's start
# (up and painted, under Xvfb) must load none of them, under Wine's own
# order and with Wine told to take the native DLL of each name first
# (WINEDLLOVERRIDES ...=n,b, which is Windows' own order for these names).
# Usage: dll_plant_test.sh QUORLEX_CLI_EXE QUORLEX_EXE PLANTED_DLL WINDOW_PROBE_EXE WINE_PREFIX
set -uo pipefail
cli="$1" window="$2" planted="$3" probe="$4"
export WINEPREFIX="$5"
export WINEDEBUG=-all
# Pages come from nowhere: the update scan fails at once on a closed port.
export QUORLEX_UPDATE_SITE_BASE_URL="http://127.0.0.1:9/"
work="$(mktemp -d)"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# shellcheck source=window_wine.sh
. "$(dirname "$0")/window_wine.sh"
note_own_server
clean_up_on_exit

names=(hid.dll cfgmgr32.dll WININET.dll COMCTL32.dll)
dir="$work/portable"
mkdir -p "$dir"
cp "$cli" "$dir/quorlex-cli.exe"
cp "$window" "$dir/quorlex.exe"
for name in "${names[@]}"; do cp "$planted" "$dir/$name"; done
marks() { (cd "$dir" && ls -- *.loaded 2>/dev/null | tr '\n' ' '); }

# The imports themselves: WININET and COMCTL32 are bound at their first
# call, not by the loader at the start.
for program in quorlex-cli.exe quorlex.exe; do
  imports="$(x86_64-w64-mingw32-objdump -p "$dir/$program" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"
  case " ${imports,,}" in
    *" wininet.dll "* | *" comctl32.dll "*) fail "$program imports at its start: $imports" ;;
  esac
done

start_xvfb "$work" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
orders=("mscoree,mshtml=" "mscoree,mshtml=;hid,cfgmgr32,wininet,comctl32=n,b")
for order in "${orders[@]}"; do
  export WINEDLLOVERRIDES="$order"
  rm -f "$dir"/*.loaded
  status=0
  (cd "$dir" && timeout 120 wine quorlex-cli.exe list </dev/null >"$work/list.out" 2>&1) || status=$?
  # No writer here: "No writer found." and the exit code for that (3).
  [ "$status" -eq 3 ] || fail "[$order] quorlex-cli.exe list ended with $status: $(cat "$work/list.out")"
  grep -q "No writer found." "$work/list.out" || fail "[$order] quorlex-cli.exe list said: $(cat "$work/list.out")"
  [ -z "$(marks)" ] || fail "[$order] quorlex-cli.exe list loaded the planted $(marks)"

  rm -f "$dir"/*.loaded
  desktop="quorlex-plant-test-$$"
  export QUORLEX_PROBE_DESKTOP="$desktop"
  (cd "$dir" && exec wine explorer "/desktop=$desktop,1024x768" quorlex.exe >"$work/window.out" 2>&1) &
  desktop_pid=$!
  if wine "$probe" wait-window 40000 >/dev/null 2>&1; then
    [ -z "$(marks)" ] || fail "[$order] the window's start loaded the planted $(marks)"
  else
    fail "[$order] the window did not come up: $(tail -n 5 "$work/window.out") $(marks)"
  fi
  end_window
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
