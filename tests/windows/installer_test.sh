#!/usr/bin/env bash
# The installer under Wine: a silent per-user install puts the programs, the
# Start-menu entry and the uninstall entry in place, the installed
# quorlex-cli.exe runs, and a silent uninstall leaves nothing behind.
#
#   installer_test.sh WINE_RUN SETUP_EXE
set -euo pipefail
wine_run="$1" setup="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Where the user's folders lie in the prefix, as Unix paths.
unix_of() {  # unix_of %VARIABLE%
  local win
  win="$("$wine_run" cmd /c echo "$1" </dev/null 2>/dev/null | tr -d '\r')"
  "$wine_run" winepath -u "$win" 2>/dev/null | tr -d '\r'
}
local_appdata="$(unix_of '%LOCALAPPDATA%')"
appdata="$(unix_of '%APPDATA%')"
[ -d "$local_appdata" ] && [ -d "$appdata" ] || { echo "FAIL: the prefix's user folders are missing"; exit 1; }
install_dir="$local_appdata/Programs/Quorlex"
menu_dir="$appdata/Microsoft/Windows/Start Menu/Programs/Quorlex"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlex'
uninstall_entry() { "$wine_run" reg query "$key" </dev/null 2>/dev/null | tr -d '\r'; }

# A leftover of an earlier run would hide a missing install step.
rm -rf "$install_dir" "$menu_dir"
"$wine_run" reg delete "$key" /f </dev/null >/dev/null 2>&1 || true

timeout 120 "$wine_run" "$setup" /S </dev/null >/dev/null 2>&1 || fail "the silent install ended with status $?"
for f in quorlex-cli.exe README.txt LICENSE.txt uninstall.exe; do
  [ -f "$install_dir/$f" ] && ok "installed $f" || fail "$install_dir/$f is missing"
done
if compgen -G "$menu_dir/*.lnk" >/dev/null; then ok "Start-menu entry"; else fail "no shortcut in $menu_dir"; fi
entry="$(uninstall_entry)"
for value in DisplayName DisplayVersion UninstallString QuietUninstallString; do
  grep -q "$value" <<<"$entry" && ok "uninstall entry has $value" || fail "uninstall entry lacks $value"
done
grep -q '1\.0\.0\.1' <<<"$entry" || fail "the uninstall entry does not name the version"

version="$(timeout 60 "$wine_run" "$install_dir/quorlex-cli.exe" --version </dev/null 2>&1 | tr -d '\r')" || true
case "$version" in
  *1.0.0.1*) ok "installed quorlex-cli.exe --version: $version" ;;
  *) fail "installed quorlex-cli.exe --version said: $version" ;;
esac

# The uninstaller copies itself away and runs from there: wait for its end.
timeout 120 "$wine_run" "$install_dir/uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
for _ in $(seq 1 100); do
  [ ! -e "$install_dir" ] && break
  sleep 0.2
done
[ ! -e "$install_dir" ] && ok "install folder removed" || fail "left behind: $(ls -A "$install_dir" 2>/dev/null | tr '\n' ' ')"
[ ! -e "$menu_dir" ] && ok "Start-menu entry removed" || fail "Start-menu folder left behind"
[ -z "$(uninstall_entry)" ] && ok "uninstall entry removed" || fail "uninstall entry left behind"

[ "$failures" -eq 0 ]
