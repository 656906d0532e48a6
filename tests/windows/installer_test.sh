#!/usr/bin/env bash
# The Windows installer under Wine, as a user without administrator rights
# meets it: a silent install (/S) puts the programs, the Start-menu shortcut
# and the uninstall entry in the user's own places (the licence notices
# beside the programs), the installed
# quorlex-cli.exe runs, and a silent uninstall takes all of it away again.
#
# installer_test.sh WINE_RUN SETUP_EXE
set -euo pipefail
wine_run="$1"
setup="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$setup" ] || fail "no installer at $setup"

# Every Wine call has a time limit; output is kept for a failure's message.
win() { timeout 120 "$wine_run" "$@" </dev/null; }
# A folder of the prefix's current user, as a path on this machine.
unix_folder() {
  local windows
  windows="$(win cmd /c echo "%$1%" | tr -d '\r')"
  [ -n "$windows" ] && [ "$windows" != "%$1%" ] || fail "Wine does not name %$1%"
  timeout 60 winepath -u "$windows" 2>/dev/null | tr -d '\r'
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlex'
own_key='HKCU\Software\Quorlex'
has_key() { win reg query "$1" >/dev/null 2>&1; }

local_app="$(unix_folder LOCALAPPDATA)"
roaming="$(unix_folder APPDATA)"
dir="${local_app%/}/Programs/Quorlex"
menu="${roaming%/}/Microsoft/Windows/Start Menu/Programs/Quorlex"

# A run before this one that ended half way leaves nothing to confuse it.
if [ -x "$dir/uninstall.exe" ]; then win "$dir/uninstall.exe" /S "_?=$(winepath -w "$dir")" >/dev/null 2>&1 || true; fi
rm -rf "$dir" "$menu"
win reg delete "$key" /f >/dev/null 2>&1 || true
win reg delete "$own_key" /f >/dev/null 2>&1 || true

# Install.
status=0
win "$setup" /S >"${TMPDIR:-/tmp}/quorlex-setup-$$.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the silent install ended with $status: $(tail -n 5 "${TMPDIR:-/tmp}/quorlex-setup-$$.log")"
rm -f "${TMPDIR:-/tmp}/quorlex-setup-$$.log"
for f in quorlex-cli.exe README.txt LICENSE.txt LICENSE-libsodium.txt LICENSE-hidapi.txt LICENSE-nlohmann-json.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "$dir/$f is missing after the install"
done
# libsodium is linked in statically: its notice is shipped beside the licence.
grep -q "ISC License" "$dir/LICENSE-libsodium.txt" || fail "$dir/LICENSE-libsodium.txt is not libsodium's ISC notice"
grep -q "Signal 11 Software" "$dir/LICENSE-hidapi.txt" || fail "$dir/LICENSE-hidapi.txt is not hidapi's notice"
grep -q "Niels Lohmann" "$dir/LICENSE-nlohmann-json.txt" || fail "$dir/LICENSE-nlohmann-json.txt is not nlohmann/json's notice"
shopt -s nullglob
links=("$menu"/*.lnk)
[ "${#links[@]}" -ge 1 ] || fail "no Start-menu shortcut in $menu"
has_key "$key" || fail "no uninstall entry under $key"
entry="$(win reg query "$key" | tr -d '\r')"
for value in DisplayName DisplayVersion UninstallString QuietUninstallString InstallLocation; do
  grep -q "$value" <<<"$entry" || fail "the uninstall entry has no $value: $entry"
done
grep -q 'DisplayVersion.*1\.0\.0\.1' <<<"$entry" || fail "the uninstall entry names another version: $entry"

# The installed program runs.
version="$(win "$dir/quorlex-cli.exe" --version | tr -d '\r')" || fail "the installed quorlex-cli.exe --version failed"
[ "$version" = "quorlex-cli 1.0.0.1" ] || fail "the installed quorlex-cli.exe says: $version"

# Uninstall silently, as "Apps" does with QuietUninstallString. The
# uninstaller runs from a copy of itself and returns at once, so its work
# is waited for, up to a limit.
win "$dir/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed to start"
for _ in $(seq 1 300); do
  [ -e "$dir" ] || [ -e "$menu" ] || break
  sleep 0.1
done
[ ! -e "$dir" ] || fail "the uninstall left $dir: $(ls -A "$dir" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the uninstall left $menu"
! has_key "$key" || fail "the uninstall left $key"
! has_key "$own_key" || fail "the uninstall left $own_key"
echo "installer: install, shortcut, uninstall entry, --version and a clean uninstall all as expected"
