#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests need, when
# missing: the MinGW-w64 cross compiler (posix threads), Wine to run the
# programs and tests, NSIS and zip for the release files, and the sources
# the build compiles (GoogleTest from libgtest-dev; hidapi's and libsodium's
# source packages are fetched by the build itself, libsodium's configure
# script made with autoconf, automake and libtool), python3 for the
# stand-in images' generator, minisign for the tests' signed folders, and
# the fonts with Chinese and Japanese glyphs the window's language tests
# put into their Wine prefixes, and tmux for a console that the command
# line's test writes to.
set -euo pipefail
# The tests run the programs in each shipped language: Wine takes the
# display language from the locale (LANG), which must exist, so the UTF-8
# locales of those languages are made (make-test-locales.sh).
here="$(cd "$(dirname "$0")" && pwd)"

packages=(
  cmake ccache dpkg-dev locales
  g++-mingw-w64-x86-64-posix
  wine wine64
  nsis zip
  libgtest-dev nlohmann-json3-dev
  autoconf automake libtool python3 minisign libsodium-dev
  xvfb xauth xdotool
  fonts-wqy-microhei fonts-droid-fallback
  tmux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
SUDO=""
[ "$(id -u)" != 0 ] && SUDO=sudo
if [ ${#missing[@]} -eq 0 ]; then
  bash "$here/make-test-locales.sh"
  exit 0
fi
echo "Installing packages for the Windows build (${missing[*]})…"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
bash "$here/make-test-locales.sh"
