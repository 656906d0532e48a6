#!/usr/bin/env bash
# Runs a scenario of the Windows programs in the test guest: quorlex-cli.exe
# and its kin under Wine, inside the guest, against the emulated writer on
# the guest's USB stack (Wine's HID bus over the guest's hidraw node).
#
#   windows-guest.sh LINUX_BUILD WINDOWS_BUILD SOURCE_DIR SCENARIO [ARG...]
#
# The Linux build gives the emulated writer and the guest (made here when
# missing, as the Linux USB-stack tests make it). The Wine prefix is made
# once per Windows build folder on this machine (WINDOWS_BUILD/usbstack-wine-
# prefix: making one in the guest takes about a minute) with the HID bus's
# hidraw backend switched on, and a copy of it goes into the run folder,
# where the scenario finds it as RUNDIR/usbstack-wine-prefix. The scenario
# gets WINDOWS_BUILD SOURCE_DIR ARG... as its arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux_build="$(readlink -m "${1:?usage: windows-guest.sh LINUX_BUILD WINDOWS_BUILD SOURCE_DIR SCENARIO [ARG...]}")"
windows_build="$(readlink -m "${2:?no Windows build folder}")"
source_dir="$(readlink -m "${3:?no source folder}")"
scenario="${4:?no scenario}"
shift 4
fail() { echo "windows-guest: $*" >&2; exit 1; }

writer="$linux_build/usbstack/quorlex-usb-writer"
[ -x "$writer" ] || fail "the Linux build's emulated writer is missing ($writer): build it first (scripts/build.sh)"
command -v wine >/dev/null && command -v wineserver >/dev/null || fail "Wine is missing (bash scripts/install-windows-deps.sh)"
guest="$linux_build/usbstack/guest"
bash "$here/make-guest.sh" "$guest"

# The prefix, made once. Wine's HID bus reads devices through SDL until its
# "Enable SDL" value is 0; only then does it take the kernel's hidraw nodes.
prefix="$windows_build/usbstack-wine-prefix"
export WINEPREFIX="$prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
stop_wine() {
  # This prefix's own server only (WINEPREFIX names it).
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
}
if [ ! -f "$prefix/.hidraw-on" ]; then
  trap stop_wine EXIT
  trap 'exit 130' INT TERM
  rm -rf "$prefix"
  log="$windows_build/usbstack-wineboot.log"
  echo "windows-guest: making the Wine prefix for the guest (once per build folder)"
  if ! timeout 180 wineboot -i >"$log" 2>&1 ||
     ! timeout 60 wine reg add 'HKLM\System\CurrentControlSet\Services\winebus' \
       /v "Enable SDL" /t REG_DWORD /d 0 /f >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    fail "Wine could not make the guest's prefix ($log)"
  fi
  # The registry reaches its files when the server ends.
  stop_wine
  trap - EXIT INT TERM
  grep -q '^"Enable SDL"=dword:00000000' "$prefix/system.reg" || fail "the prefix does not have \"Enable SDL\" off"
  touch "$prefix/.hidraw-on"
fi

exec bash "$here/run-guest.sh" --guest "$guest" --writer "$writer" \
  --rundir "$windows_build/tests/windows/runs/$(basename "$scenario" .sh)" --timeout 400 \
  --copy "$prefix" "$scenario" "$windows_build" "$source_dir" "$@"
