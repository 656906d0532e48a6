#!/usr/bin/env bash
# Builds the Debian package, checks what it declares, unpacks it into a
# throw-away root and runs the programs from there; where apt can be asked,
# checks that its dependencies resolve on this system.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb="$(ls "$work"/out/quorlex_*.deb)"
[ -f "$deb" ] || { echo "no package built"; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libhidapi-hidraw0 libcurl4 fonts-liberation2; do
  echo "$depends" | grep -q "$lib" || { echo "missing dependency $lib"; exit 1; }
done
if [ -e "$build/app/quorlex" ]; then
  echo "$depends" | grep -q "libqt6widgets6" || { echo "missing dependency libqt6widgets6"; exit 1; }
fi

dpkg-deb -x "$deb" "$work/root"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/quorlex-cli ./usr/lib/udev/rules.d/60-quorlex.rules \
         ./usr/share/applications/org.quorlex.Quorlex.desktop \
         ./usr/share/icons/hicolor/128x128/apps/org.quorlex.Quorlex.png; do
  echo "$contents" | grep -q " $f\$" || { echo "not in the package: $f"; exit 1; }
done

[ "$("$work/root/usr/bin/quorlex-cli" --version)" = "quorlex-cli 1.0.0.1" ]
export XDG_DATA_HOME="$work/data"
"$work/root/usr/bin/quorlex-cli" transform --simulate --series ZK31A | grep -q "Download success!"

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  # A dry run: would apt install it cleanly here?
  apt-get install --simulate -qq "$deb" >/dev/null
fi
echo "package ok: $(basename "$deb")"
