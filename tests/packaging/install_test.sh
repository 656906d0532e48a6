#!/usr/bin/env bash
# The installed tree has every file in its place, and the installed
# programs run from there.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

expect=(
  usr/bin/quorlex-cli
  usr/lib/udev/rules.d/60-quorlex.rules
  usr/share/applications/org.quorlex.Quorlex.desktop
  usr/share/icons/hicolor/128x128/apps/org.quorlex.Quorlex.png
  usr/share/metainfo/org.quorlex.Quorlex.metainfo.xml
  usr/share/bash-completion/completions/quorlex-cli
  usr/share/man/man1/quorlex-cli.1.gz
  usr/share/doc/quorlex/copyright
  usr/share/doc/quorlex/changelog.gz
)
if [ -e "$build/app/quorlex" ]; then expect+=(usr/bin/quorlex usr/share/man/man1/quorlex.1.gz); fi
for f in "${expect[@]}"; do
  [ -e "$root/$f" ] || { echo "missing: $f"; exit 1; }
done
grep -q '^Categories=Development;Electronics;$' "$root/usr/share/applications/org.quorlex.Quorlex.desktop"
grep -q '^Exec=quorlex$' "$root/usr/share/applications/org.quorlex.Quorlex.desktop"

[ "$("$root/usr/bin/quorlex-cli" --version)" = "quorlex-cli 1.0.0.1" ]
export XDG_DATA_HOME="$root/data"
"$root/usr/bin/quorlex-cli" transform --simulate --series ZK31A | grep -q "Download success!"
echo "installed tree complete"
