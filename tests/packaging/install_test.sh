#!/usr/bin/env bash
# The installed tree has every file in its place, and the installed
# programs run from there; the desktop entry and the AppStream metadata
# carry each shipped language's name and summary, and each language's
# catalog is there for Qt (share/quorlex/translations/).
#   install_test.sh BUILD_DIR LANGUAGE...
set -euo pipefail
build="$1"
shift
languages=("$@")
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
[ "${#languages[@]}" -gt 0 ] || { echo "no languages named"; exit 1; }
desktop="$root/usr/share/applications/org.quorlex.Quorlex.desktop"
metainfo="$root/usr/share/metainfo/org.quorlex.Quorlex.metainfo.xml"
for code in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=." "$desktop" || { echo "the desktop entry has no $key[$code]"; exit 1; }
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$code\">.*</$element>" "$metainfo" ||
      { echo "the AppStream metadata has no <$element xml:lang=\"$code\">"; exit 1; }
  done
  qm="$root/usr/share/quorlex/translations/quorlex_$code.qm"
  [ -s "$qm" ] || { echo "missing: ${qm#"$root"/}"; exit 1; }
done
# A translated summary is not the English one.
english="$(sed -n 's/^Comment=//p' "$desktop")"
if grep -qx "Comment\[[^]]*\]=$english" "$desktop"; then echo "a Comment[..] is the English text"; exit 1; fi

[ "$("$root/usr/bin/quorlex-cli" --version)" = "quorlex-cli 1.0.0.1" ]
export XDG_DATA_HOME="$root/data"
"$root/usr/bin/quorlex-cli" transform --simulate --series ZK31A | grep -q "Download success!"
echo "installed tree complete"
