#!/usr/bin/env bash
# Installs the Debian packages Quorlex builds and tests with, when missing.
# Runs as root on a fresh Debian machine (uses sudo otherwise, if present).
# The languages: Qt's translation tools for the catalogs, Qt's own texts
# in the window's languages, fonts with the Chinese and Japanese glyphs for
# the window's tests, and the shipped languages' UTF-8 locales
# (make-test-locales.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libhidapi-dev libudev-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsodium-dev minisign python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation2 xvfb xauth
  qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei fonts-droid-fallback locales
  dpkg-dev file ccache
  lintian appstream desktop-file-utils bash-completion
  qemu-system-x86 busybox-static libusbredirparser-dev cpio kmod udev acl
  at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 python3-gi xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  bash "$here/make-test-locales.sh"
  exit 0
fi

SUDO=""
if [ "$(id -u)" != 0 ]; then
  SUDO=sudo
fi
echo "Installing packages (${missing[*]})…"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
bash "$here/make-test-locales.sh"
