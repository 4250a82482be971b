#!/usr/bin/env bash
# Runs the README's two commands on a bare Debian 12 system, as on a new
# user's machine: a minimal root made with debootstrap (variant minbase), the
# repository's committed files copied in, then, in a chroot, the
# install-build-start command and the install-build-test command, each timed.
# The program starts headless (offscreen) and counts as started when it is
# still running after a few seconds.
#
# Needs root, debootstrap and the machine's apt mirror (MIRROR overrides it);
# takes minutes, so it is not part of CI: run it before a change of the
# package list lands. The root is made under TMPDIR and removed afterwards.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check.sh: run as root (debootstrap and chroot need it)." >&2
  exit 1
fi
mirror=${MIRROR:-$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null)}
mirror=${mirror:-http://deb.debian.org/debian}

root=$(mktemp -d "${TMPDIR:-/tmp}/qor-fresh-XXXXXX")
cleanup() {
  for m in dev/shm dev/pts dev proc sys; do
    mountpoint -q "$root/$m" && umount -l "$root/$m"
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "fresh-check.sh: a bare Debian 12 root in $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
  { cat "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mkdir -p "$root/src/qor"
git -C "$src" archive --format=tar HEAD | tar -x -C "$root/src/qor"

# One README command in the chroot, from the repository root, as root.
run() {
  local name=$1 command=$2 start end
  echo "fresh-check.sh: $name: $command"
  start=$(date +%s)
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    /bin/bash -c "cd /src/qor && $command"
  end=$(date +%s)
  times+=("$name: $((end - start)) s")
}

times=()
# The program runs until it is closed: started is still running after 5 s.
run "install, build and start" \
  'bash tools/deps.sh && bash tools/build.sh &&
   { QT_QPA_PLATFORM=offscreen timeout 5 build/app/qor; [ $? -eq 124 ]; }'
run "install, build and test" \
  'bash tools/deps.sh && bash tools/build.sh && ctest --test-dir build --output-on-failure -j "$(nproc)"'
echo "fresh-check.sh: passed"
printf '  %s\n' "${times[@]}"
