#!/usr/bin/env bash
# The portable zip holds, in its one top folder, the programs, the README,
# the licence and the notice of every library linked in statically
# (libsodium's, hidapi's and nlohmann/json's), so an unpacked copy carries what the installer
# puts beside the programs.
#
# zip_test.sh ZIP TOP_FOLDER
set -euo pipefail
zip="$1"
top="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$zip" ] || fail "no zip at $zip"
names="$(unzip -Z1 "$zip")" || fail "unzip cannot list $zip"
for f in quorlex-cli.exe quorlex.exe README.txt LICENSE.txt LICENSE-libsodium.txt LICENSE-hidapi.txt LICENSE-nlohmann-json.txt; do
  grep -qxF "$top/$f" <<<"$names" || fail "$zip has no $top/$f; it holds: $(tr '\n' ' ' <<<"$names")"
done
unzip -p "$zip" "$top/LICENSE-libsodium.txt" | grep -q "ISC License" ||
  fail "$top/LICENSE-libsodium.txt in $zip is not libsodium's ISC notice"
unzip -p "$zip" "$top/LICENSE-hidapi.txt" | grep -q "Signal 11 Software" ||
  fail "$top/LICENSE-hidapi.txt in $zip is not hidapi's notice"
unzip -p "$zip" "$top/LICENSE-nlohmann-json.txt" | grep -q "Niels Lohmann" ||
  fail "$top/LICENSE-nlohmann-json.txt in $zip is not nlohmann/json's notice"
echo "zip: programs, README, licence and the static libraries' notices all in $top/"
