#!/usr/bin/env bash
# What the package tells the system about itself agrees with the program:
# the version in the changelog, the AppStream release and the manual pages,
# the writer's USB id in the AppStream provides and the udev rules, and the
# manual pages render without warnings.
#   metadata_test.sh SOURCE_DIR VERSION
set -euo pipefail
src="$1"
version="$2"
pkg="$src/packaging"
fail() { echo "FAIL: $*"; exit 1; }

head -n1 "$pkg/changelog" | grep -q "^quorlex ($version) " || fail "changelog's first entry is not $version"
grep -q "<release version=\"$version\"" "$pkg/org.quorlex.Quorlex.metainfo.xml" ||
  fail "AppStream metadata has no release $version"
grep -q '<modalias>usb:v0416pA316\*</modalias>' "$pkg/org.quorlex.Quorlex.metainfo.xml" ||
  fail "AppStream metadata does not provide the writer's modalias"
grep -q 'ATTRS{idVendor}=="0416", ATTRS{idProduct}=="a316"' "$pkg/60-quorlex.rules" ||
  fail "the udev rules name another device than the AppStream metadata"
for page in quorlex.1 quorlex-cli.1; do
  grep -q "^\.TH .*\"Quorlex $version\"" "$pkg/man/$page" || fail "$page does not carry version $version"
  if command -v man >/dev/null; then
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pkg/man/$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$page: $warnings"
  fi
done
echo "metadata agrees with version $version"
