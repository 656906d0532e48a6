#!/bin/busybox sh
# /init of the test guest. Loads the modules, mounts this machine's root
# read-only over 9p (tag hostroot) with tmpfs where writes are needed, and
# the run folder (tag rundir) writable at the same path it has on the host.
# Then runs RUNDIR/guest.sh in a chroot (the udev tools told to work
# there), its output into RUNDIR/output and its exit code into
# RUNDIR/exit-code, and powers off.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev

say() { echo "guest-init: $*" > /dev/ttyS0; }
halt_now() { sync; poweroff -f; sleep 5; }

for m in $(cat /modules/order); do
  insmod "/modules/$m.ko" || say "insmod $m failed"
done

rundir=""
for word in $(cat /proc/cmdline); do
  case "$word" in quorlex.rundir=*) rundir="${word#quorlex.rundir=}" ;; esac
done
[ -n "$rundir" ] || { say "no quorlex.rundir= on the command line"; halt_now; }

if ! mount -t 9p -o trans=virtio,version=9p2000.L,ro,cache=loose,msize=262144 hostroot /newroot; then
  say "cannot mount the host root over 9p"
  halt_now
fi
# The guest writes to a /tmp of its own. A tree under the host's /tmp (a
# clone in /tmp/x, say, with the programs and the run folder in it) stays
# visible there: the host's /tmp/x is bound to the same path, read-only.
mkdir -p /hosttmp
mount -o bind /newroot/tmp /hosttmp
mount -t tmpfs -o mode=1777 tmpfs /newroot/tmp
case "$rundir" in
  /tmp/?*)
    top="${rundir#/tmp/}"
    top="${top%%/*}"
    mkdir -p "/newroot/tmp/$top"
    if ! mount -o bind "/hosttmp/$top" "/newroot/tmp/$top"; then
      say "cannot show the host's /tmp/$top in the guest"
      halt_now
    fi
    ;;
esac
mount -t tmpfs -o mode=755 tmpfs /newroot/run
mount -t devtmpfs devtmpfs /newroot/dev
mkdir -p /newroot/dev/shm /newroot/dev/pts
ln -s /proc/self/fd /newroot/dev/fd
mount -t tmpfs -o mode=1777 tmpfs /newroot/dev/shm
mount -t proc proc /newroot/proc
mount -t sysfs sysfs /newroot/sys
if ! mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144 rundir "/newroot$rundir"; then
  say "cannot mount the run folder at $rundir"
  halt_now
fi

say "running $rundir/guest.sh"
chroot /newroot /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/home TMPDIR=/tmp \
  QUORLEX_RUNDIR="$rundir" SYSTEMD_IGNORE_CHROOT=1 /bin/bash "$rundir/guest.sh" > "/newroot$rundir/output" 2>&1
rc=$?
echo $rc > "/newroot$rundir/exit-code"
say "finished with $rc"
# A failed scenario leaves the kernel's view in the serial log.
[ "$rc" = 0 ] || dmesg | tail -n 30 > /dev/ttyS0
umount "/newroot$rundir"
halt_now
