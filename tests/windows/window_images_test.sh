#!/usr/bin/env bash
# The Win32 window's firmware images under Xvfb and Wine, with the window's
# own dialog, port and resources (window_images_window.exe) on the
# simulated writer reached as a writer through the system's HID would be:
#   - picking ZK37E (a built-in stand-in) shows the stand-in box, with the
#     application's name as its caption; "Transform" then sends the writer
#     nothing (its trace read) and shows that box once more, once;
#   - "Firmware folder..." in the window menu, its dialog answered with a
#     folder of the test's, writes FirmwareFolder into the settings file and
#     takes effect at once: ZK37E, still chosen, now has the folder's image,
#     which goes down ("Download success!");
#   - the About box lists the folder's file and the first 16 hex digits of
#     its SHA-256;
#   - an ELF file in the folder is refused when picked, naming the file;
#   - in a second run, the system's own folder dialog (IFileOpenDialog)
#     opens from the menu, a folder whose name is not ASCII is typed into
#     it, and that folder is what the setting names.
# Screenshots of the stand-in box and of the About box go to the artefacts
# folder. The settings file of the prefix is kept aside and put back.
#
# Usage: window_images_test.sh PROGRAM_EXE WINDOW_PROBE_EXE WINE_PREFIX ARTIFACTS_DIR
set -euo pipefail
program="$1" probe="$2" artifacts="$4"
export WINEPREFIX="$3"
# shellcheck source=window_wine.sh
. "$(dirname "$0")/window_wine.sh"
window_test_folders "$artifacts"
unset QUORLEX_FIRMWARE_DIR

fail() {
  echo "FAIL: $*" >&2
  dump_window
  exit 1
}


note_own_server
settings=""
# The prefix's settings file is put back as it was.
restore_before_server_ends() {
  [ -n "$settings" ] || return 0
  if [ -f "$work/settings.saved" ]; then cp "$work/settings.saved" "$settings"; else rm -f "$settings"; fi
}
clean_up_on_exit

# The settings file the Windows build keeps: Quorlex\Quorlex.conf in the
# roaming folder.
roaming="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
[ -n "$roaming" ] || fail "the prefix has no roaming folder"
settings="$(winepath -u "$roaming" 2>/dev/null)/Quorlex/Quorlex.conf"
[ -f "$settings" ] && cp "$settings" "$work/settings.saved"

# The firmware folder: a raw flash image for ZK37E (its vector table, then
# a pattern), an ELF file for ZK36A.
mkdir -p "$work/firmware"
python3 - "$work/firmware" <<'PY'
import struct, sys
folder = sys.argv[1]
image = bytearray((i * 37 + 3) & 0xFF for i in range(1500))
image[0:8] = struct.pack("<II", 0x20002000, 0x000000C1)
open(folder + "/zk37e.bin", "wb").write(image)
open(folder + "/zk36a.bin", "wb").write(b"\x7fELF" + bytes(196))
PY
sha16="$(sha256sum "$work/firmware/zk37e.bin" | cut -c1-16)"
folder_w="$(winepath -w "$work/firmware")"

start_xvfb "$work" || fail "Xvfb did not start"
desktop="quorlex-images-test-$$"
export QUORLEX_PROBE_DESKTOP="$desktop"
: >"$work/trace"
wine explorer "/desktop=$desktop,1024x768" "$(winepath -w "$program")" "--trace=$(winepath -w "$work/trace")" \
  --through-hid "--choose=$folder_w" >"$work/program.log" 2>&1 &
desktop_pid=$!
wine "$probe" wait-window 40000 || fail "the window did not appear"

boxes() { dump | grep -c '^box ' || true; }
sent() { grep -c '^OUT ' "$work/trace" || true; }
# No box opens within half a second (a second box for the same action).
no_second_box() {
  sleep 0.5
  [ "$(boxes)" = 0 ] || fail "$1"
}

click 1003
wine "$probe" wait-text 1004 Connected 15000 || fail "Connect did not connect"
wine "$probe" wait-shown 1001 1 5000 || fail "the transform controls did not show"

# --- A stand-in for a writer reached through HID -------------------------------
standin="This build carries no firmware for ZK37E: its built-in image is a stand-in."
wine "$probe" select 1000 4 || fail "ZK37E could not be chosen"
wine "$probe" wait-box "$standin" 5000 || fail "picking the stand-in showed no box"
dump | grep -q '^box "window_images_window" ' || fail "the box has not the application's name as its caption"
[ "$(boxes)" = 1 ] || fail "picking ZK37E opened $(boxes) boxes"
wine "$probe" shot "$artifacts/windows-window-stand-in-box.png" || fail "no screenshot of the stand-in box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the stand-in box"
no_second_box "a second box followed the pick"

before="$(sent)"
click 1001
wine "$probe" wait-box "$standin" 10000 || fail "Transform did not show the stand-in box"
sleep 0.5
[ "$(sent)" = "$before" ] || fail "Transform sent $(($(sent) - before)) reports for a stand-in"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the refusal"
no_second_box "the refusal was shown twice"
[ "$(sent)" = "$before" ] || fail "the writer was sent a report after the refusal"

# --- Firmware folder... from the window menu -----------------------------------
# Keys go to the window under the pointer. The window menu ends with
# "&Firmware folder...", a separator, "&About Quorlex...", a separator and
# the simulated writer's item: three items up from the top.
read -r x0 y0 <<<"$(dump | awk '$1 == "dialog" { print $2, $3 }')"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
xdotool key alt+space
sleep 0.5
xdotool key Up Up Up Return
for _ in $(seq 50); do
  grep -qs '^FirmwareFolder=' "$settings" && break
  sleep 0.1
done
grep -q '^FirmwareFolder=' "$settings" || fail "the firmware folder was not written to $settings"
grep -F "FirmwareFolder=" "$settings" | grep -qF "$(basename "$work")" ||
  fail "the setting does not name the chosen folder: $(grep FirmwareFolder "$settings")"
# ZK37E, still chosen, was prepared again: the folder's image, no box.
no_second_box "preparing the folder's ZK37E image showed a box"
click 1001
wine "$probe" wait-box "Download success!" 60000 || fail "the folder's ZK37E image did not go down"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss Download success!"

# --- The About box lists the folder's image ------------------------------------
xdotool key alt+space
sleep 0.5
xdotool key Up Up Return
wine "$probe" wait-box "Quorlex, Version 1.2" 5000 || fail "the About box did not open"
wine "$probe" wait-box "$folder_w\\zk37e.bin" 1000 || fail "the About box does not list the folder's ZK37E image"
wine "$probe" wait-box "$sha16" 1000 || fail "the About box does not show the SHA-256 prefix $sha16"
wine "$probe" wait-box "stand-in" 1000 || fail "the About box does not name the built-in stand-ins"
wine "$probe" shot "$artifacts/windows-window-about-images.png" || fail "no screenshot of the About box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not close the About box"

# --- A refused image of the folder says why when picked ------------------------
wine "$probe" select 1000 3 || fail "ZK36A could not be chosen"
wine "$probe" wait-box "zk36a.bin is an ELF file" 5000 || fail "the ELF file was not refused when picked"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the refusal"
before="$(sent)"
click 1001
wine "$probe" wait-box "is an ELF file" 10000 || fail "Transform did not refuse the ELF file"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the refusal"
[ "$(sent)" = "$before" ] || fail "Transform sent the writer reports for a refused image"

# --- The system's folder dialog ------------------------------------------------
end_window
picked="$work/Prüfstand"
mkdir -p "$picked"
export QUORLEX_PROBE_DESKTOP="$desktop-system"
wine explorer "/desktop=$QUORLEX_PROBE_DESKTOP,1024x768" "$(winepath -w "$program")" \
  "--trace=$(winepath -w "$work/trace")" >"$work/program.log" 2>&1 &
desktop_pid=$!
wine "$probe" wait-window 40000 || fail "the window did not appear (second run)"
read -r x0 y0 <<<"$(dump | awk '$1 == "dialog" { print $2, $3 }')"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
xdotool key alt+space
sleep 0.5
xdotool key Up Up Up Return
wine "$probe" wait-box "File name:" 10000 || fail "the system's folder dialog did not open"
dump | grep -q '^box "Firmware folder" ' || fail "the folder dialog is not titled Firmware folder"
xdotool type --delay 30 "$(winepath -w "$picked")"
xdotool key Return
for _ in $(seq 50); do
  grep -qsF "Pr" "$settings" && grep -qs '^FirmwareFolder=' "$settings" && break
  sleep 0.1
done
# QSettings' INI form keeps the name in UTF-8 as it is.
grep -qF "$(basename "$picked")" "$settings" ||
  fail "the folder typed into the system's dialog is not the setting: $(grep FirmwareFolder "$settings")"
echo "window images test passed; screenshots in $artifacts"
