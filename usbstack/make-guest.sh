#!/usr/bin/env bash
# Builds the guest that the USB-stack tests boot: the Debian kernel (fetched
# with apt-get download and unpacked, never installed on this machine) and a
# busybox initramfs that loads the USB, HID and 9p modules, mounts this
# machine's root read-only over 9p and runs a test script in a chroot there,
# so that the programs built here run unchanged in the guest.
#
#   make-guest.sh OUTDIR     -> OUTDIR/vmlinuz, OUTDIR/initrd.img
#
# The result is cached: nothing is done when both files exist and neither
# this script nor guest-init.sh has changed since. The kernel package stays
# in OUTDIR, so a rebuild does not fetch it again.
set -euo pipefail

out="${1:?usage: make-guest.sh OUTDIR}"
self="$(readlink -f "$0")"
init_script="$(dirname "$self")/guest-init.sh"
stamp="$out/.made-by"
recipe="$(cat "$self" "$init_script" | sha256sum)"
if [ -s "$out/vmlinuz" ] && [ -s "$out/initrd.img" ] && [ -f "$stamp" ] &&
   [ "$(cat "$stamp")" = "$recipe" ]; then
  exit 0
fi

for tool in busybox cpio dpkg-deb apt-get gzip; do
  command -v "$tool" >/dev/null || { echo "make-guest: $tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
done
busybox_bin="$(command -v busybox)"
if ! file -L "$busybox_bin" 2>/dev/null | grep -q "statically linked"; then
  [ -x /bin/busybox ] && busybox_bin=/bin/busybox
fi

mkdir -p "$out"
work="$(mktemp -d "$out/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The kernel package that linux-image-amd64 stands for.
kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | sed -n 's/^ *Depends: \(linux-image-[0-9].*\)$/\1/p' | head -1
}
kpkg="$(kernel_package)"
if [ -z "$kpkg" ] && [ "$(id -u)" = 0 ]; then
  apt-get update -qq >/dev/null 2>&1 || true  # a fresh machine has no package lists yet
  kpkg="$(kernel_package)"
fi
if [ -z "$kpkg" ]; then
  echo "make-guest: cannot tell which kernel package linux-image-amd64 needs (apt-get update?)" >&2
  exit 1
fi
deb="$(ls "$out"/"$kpkg"_*.deb 2>/dev/null | head -1 || true)"
if [ -z "$deb" ]; then
  echo "make-guest: fetching $kpkg"
  (cd "$work" && apt-get download -q "$kpkg" >/dev/null 2>"$work/apt.log") || {
    cat "$work/apt.log" >&2
    echo "make-guest: apt-get download $kpkg failed" >&2
    exit 1
  }
  mv "$work"/"$kpkg"_*.deb "$out/"
  deb="$(ls "$out"/"$kpkg"_*.deb | head -1)"
fi
dpkg-deb -x "$deb" "$work/kernel"
kver="${kpkg#linux-image-}"
moddir="$work/kernel/lib/modules/$kver"
[ -d "$moddir" ] || { echo "make-guest: no modules for $kver in $deb" >&2; exit 1; }

# The initramfs: busybox, the modules in load order, and /init.
root="$work/initramfs"
mkdir -p "$root"/{bin,dev,proc,sys,newroot,modules}
cp "$busybox_bin" "$root/bin/busybox"
modules=(
  virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci
  9pnet 9pnet_virtio netfs fscache 9p
  usb-common usbcore xhci-hcd xhci-pci hid hid-generic usbhid
)
: > "$root/modules/order"
for m in "${modules[@]}"; do
  f="$(find "$moddir/kernel" -name "$m.ko" | head -1)"
  [ -n "$f" ] || { echo "make-guest: module $m.ko not found" >&2; exit 1; }
  cp "$f" "$root/modules/"
  echo "$m" >> "$root/modules/order"
done
cp "$init_script" "$root/init"
chmod 755 "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) > "$work/initrd.img"

cp "$work/kernel/boot/vmlinuz-$kver" "$out/vmlinuz"
mv "$work/initrd.img" "$out/initrd.img"
echo "$recipe" > "$stamp"
echo "make-guest: kernel $kver and initramfs in $out"
