#!/usr/bin/env bash
# Builds the Debian package, checks what it declares, unpacks it into a
# throw-away root and runs the programs from there; where apt can be asked,
# checks that its dependencies resolve on this system.
set -euo pipefail
build="$1"
shift
languages=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb="$(ls "$work"/out/quorlex_*.deb)"
[ -f "$deb" ] || { echo "no package built"; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libhidapi-hidraw0 libcurl4 fonts-liberation2; do
  grep -q "$lib" <<<"$depends" || { echo "missing dependency $lib"; exit 1; }
done
if [ -e "$build/app/quorlex" ]; then
  grep -q "libqt6widgets6" <<<"$depends" || { echo "missing dependency libqt6widgets6"; exit 1; }
fi

recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
# A font with the Chinese and Japanese glyphs, any of three; Qt's own texts
# in the window's languages.
grep -q "fonts-noto-cjk | fonts-wqy-microhei | fonts-droid-fallback" <<<"$recommends" ||
  { echo "no CJK font recommended"; exit 1; }
if [ -e "$build/app/quorlex" ]; then
  grep -q "qt6-translations-l10n" <<<"$recommends" || { echo "qt6-translations-l10n not recommended"; exit 1; }
fi

dpkg-deb -x "$deb" "$work/root"
contents="$(dpkg-deb -c "$deb")"
expect=(./usr/bin/quorlex-cli ./usr/lib/udev/rules.d/60-quorlex.rules
        ./usr/share/applications/org.quorlex.Quorlex.desktop
        ./usr/share/icons/hicolor/128x128/apps/org.quorlex.Quorlex.png
        ./usr/share/metainfo/org.quorlex.Quorlex.metainfo.xml
        ./usr/share/bash-completion/completions/quorlex-cli
        ./usr/share/man/man1/quorlex-cli.1.gz
        ./usr/share/doc/quorlex/copyright ./usr/share/doc/quorlex/changelog.gz)
if [ -e "$build/app/quorlex" ]; then expect+=(./usr/bin/quorlex ./usr/share/man/man1/quorlex.1.gz); fi
for code in "${languages[@]}"; do expect+=("./usr/share/quorlex/translations/quorlex_$code.qm"); done
for f in "${expect[@]}"; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done
for code in "${languages[@]}"; do
  grep -q "^Name\[$code\]=." "$work/root/usr/share/applications/org.quorlex.Quorlex.desktop" ||
    { echo "the packaged desktop entry has no Name[$code]"; exit 1; }
done
if grep -q " ./usr/share/doc/Quorlex" <<<"$contents"; then echo "documentation outside /usr/share/doc/quorlex"; exit 1; fi

[ "$("$work/root/usr/bin/quorlex-cli" --version)" = "quorlex-cli 1.0.0.1" ]
export XDG_DATA_HOME="$work/data"
"$work/root/usr/bin/quorlex-cli" transform --simulate --series ZK31A | grep -q "Download success!"

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  # A dry run: would apt install it cleanly here?
  apt-get install --simulate -qq "$deb" >/dev/null
fi
# Debian's conventions, last: a package with any error or warning fails;
# informational tags are shown.
if ! command -v lintian >/dev/null; then
  echo "package ok: $(basename "$deb")"
  echo "SKIP: lintian is not installed, so the package's conventions were not checked" \
       "(apt-get install lintian, or bash scripts/install-deps.sh)"
  exit 77
fi
lintian --info --display-info --fail-on error,warning "$deb" || {
  echo "lintian found errors or warnings in $(basename "$deb")"
  exit 1
}
echo "lintian: no errors, no warnings"
echo "package ok: $(basename "$deb")"
