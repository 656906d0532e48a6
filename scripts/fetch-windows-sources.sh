#!/usr/bin/env bash
# Fetches the Debian source package of a library the Windows build makes
# itself, the same version as the Linux build's development package, and
# unpacks it under DEST (the Windows build folder's deps/). apt runs with a
# private configuration holding one deb-src entry, so the machine's own apt
# set-up is left as it is. Prints the unpacked folder.
#
#   fetch-windows-sources.sh DEST [hidapi|libsodium]   (default: hidapi)
set -euo pipefail
dest="$1"
source_package="${2:-hidapi}"
case "$source_package" in
  hidapi) dev_package=libhidapi-dev; marker=windows/hid.c ;;
  libsodium) dev_package=libsodium-dev; marker=src/libsodium/include/sodium.h ;;
  *) echo "no Windows source for $source_package" >&2; exit 2 ;;
esac
version="$(dpkg-query -W -f='${Version}' "$dev_package" 2>/dev/null || true)"
[ -n "$version" ] || version="$(apt-cache policy "$dev_package" | awk '/Candidate:/ { print $2 }')"
upstream="${version#*:}"
upstream="${upstream%-*}"
tree="$dest/$source_package-$upstream"
if [ -f "$tree/$marker" ]; then
  echo "$tree"
  exit 0
fi

apt_dir="$dest/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dest"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
cat >"$apt_dir/sources.list.d/debian-src.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_opts=(
  -o Dir::Etc::SourceList=/dev/null
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o APT::Sandbox::User=root
)
apt-get "${apt_opts[@]}" -qq update >&2
(cd "$dest" && apt-get "${apt_opts[@]}" -qq source "$source_package=$version" >&2)
[ -f "$tree/$marker" ] || { echo "$source_package's source did not unpack into $tree" >&2; exit 1; }
echo "$tree"
