#!/usr/bin/env bash
# Fetches hidapi's Debian source package, the same version as the Linux
# build's libhidapi-dev, and unpacks it under DEST (the Windows build
# folder's deps/). apt runs with a private configuration holding one deb-src
# entry, so the machine's own apt set-up is left as it is. Prints the
# unpacked folder.
#
#   fetch-windows-sources.sh DEST
set -euo pipefail
dest="$1"
version="$(dpkg-query -W -f='${Version}' libhidapi-dev 2>/dev/null || true)"
[ -n "$version" ] || version="$(apt-cache policy libhidapi-dev | awk '/Candidate:/ { print $2 }')"
upstream="${version#*:}"
upstream="${upstream%-*}"
tree="$dest/hidapi-$upstream"
if [ -f "$tree/windows/hid.c" ]; then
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
(cd "$dest" && apt-get "${apt_opts[@]}" -qq source "hidapi=$version" >&2)
[ -f "$tree/windows/hid.c" ] || { echo "hidapi's source did not unpack into $tree" >&2; exit 1; }
echo "$tree"
