#!/usr/bin/env bash
# Installs the Debian packages Quorlex builds and tests with, when missing.
# Runs as root on a fresh Debian machine (uses sudo otherwise, if present).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libhidapi-dev libudev-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsodium-dev minisign python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation2 xvfb xauth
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
