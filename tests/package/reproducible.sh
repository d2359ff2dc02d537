#!/usr/bin/env bash
# The package is reproducible: Debian's reprotest builds one commit with `make package` again
# and again, varying all a build must not depend on, and every build must make the same .deb.
#
# Two runs of reprotest side by side, each a control build and a build with every variation
# reprotest has (build path, file order on a disorderfs that shuffles it, time under faketime,
# time zone, locale, umask, user, number of CPUs, host and domain name, kernel name, HOME,
# PATH, environment): one on a disk (in /var/tmp), one on a fresh tmpfs, whose
# folders' sizes differ. Each run's two builds must be the same bytes, and the two runs'
# packages too. Where they differ, diffoscope (run by reprotest) says how.
# Usage: reproducible.sh [SOURCE [COMMIT]]: the repository this script is in and its HEAD
# unless told otherwise. What is built is the commit: uncommitted changes are not in it.
# Run as root: the varied user, host name and mounts need it; it runs in a mount namespace of
# its own, so its mounts end with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "$0: needs root (unshare, mount, sudo to another user), and sudo is missing" >&2; exit 1; }
  exec sudo "$0" "$@"
fi
if [[ ${1:-} != --inside ]]; then
  exec unshare --mount --propagation private -- "$0" --inside "$@"
fi
shift
source_repo=$(realpath "${1:-$(git -C "$here" rev-parse --show-toplevel)}")
commit=$(git -C "$source_repo" rev-parse --verify "${2:-HEAD}^{commit}")
# The user the varied builds run as (reprotest's user variation).
other_user=nobody:nogroup
# The locale the varied builds run in (scripts/install-deps.sh test-package makes it).
other_locale=ru_RU.UTF-8

# The first run's folder lies in /var/tmp, on a disk (/tmp may be a tmpfs already), where the
# other user reaches it (a checkout in /root, for one, it would not); the second's on a
# tmpfs of this namespace.
work=$(mktemp -d /var/tmp/ravnosum-reprotest.XXXXXX)
made_mtab=false
# The mounts go first, so that nothing under them is removed with the folder.
trap 'umount /dev/fuse "$work/dev" "$work/tmpfs" 2>/dev/null; rm -rf --one-file-system "$work"; [[ $made_mtab == false ]] || rm -f /etc/mtab' EXIT
chmod 755 "$work"
mkdir "$work/disk" "$work/tmpfs" "$work/bin" "$work/dev"
mount -t tmpfs -o mode=1777 tmpfs "$work/tmpfs"
# Each is the builds' TMPDIR too, so the varied user writes there as in /tmp.
chmod 1777 "$work/disk"
git clone -q --no-hardlinks "$source_repo" "$work/source"
git -C "$work/source" checkout -q --detach "$commit"
chmod -R a+rX "$work/source"

# The varied user mounts its disorderfs through FUSE; this machine may keep /dev/fuse for root
# alone, so in this namespace it is a node open to all (fusermount still does the mounting).
mount -t tmpfs -o mode=755 tmpfs "$work/dev"
mknod -m 666 "$work/dev/fuse" c 10 229
mount --bind "$work/dev/fuse" /dev/fuse
# fusermount, which unmounts disorderfs, reads the mounts in /etc/mtab; a bare root made with
# mmdebstrap (scripts/debian-root.sh) has none, so there it points at the kernel's list for
# the test's time, as reprotest's manual advises for a chroot.
if [[ ! -e /etc/mtab && ! -L /etc/mtab ]]; then
  ln -s ../proc/self/mounts /etc/mtab
  made_mtab=true
fi
# reprotest 0.7.23 (Debian 12) calls `sudo -h localhost ...`, which sudo 1.9 refuses unless it
# lists privileges ("a remote host may only be specified when listing privileges"). sudo
# runs on this host anyway: the option is dropped. Without it, the user variation fails.
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
# sudo without reprotest's "-h localhost"
if [ "${1:-}" = -h ] && [ "${2:-}" = localhost ]; then shift 2; fi
exec /usr/bin/sudo "$@"
EOF
chmod 755 "$work/bin/sudo"

echo "== $(git -C "$work/source" log -1 --format='%h %s' "$commit")"
# Each control build runs on a quarter of the CPUs, each varied one on more.
min_cpus=$(( $(nproc) / 4 > 0 ? $(nproc) / 4 : 1 ))
reprotest_run() { # reprotest_run NAME TMPDIR: one run of reprotest, its output in NAME.log, its status in NAME.status
  local name=$1 tmp=$2 status=0
  TMPDIR=$tmp PATH="$work/bin:$PATH" reprotest --verbosity 1 --min-cpus "$min_cpus" \
    --vary="user_group.available+=$other_user,domain_host.use_sudo=1,locales.locale=$other_locale" \
    --store-dir "$work/$name" -s "$work/source" 'make package' 'build-package/*.deb' \
    >"$work/$name.log" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
}
start=$SECONDS
reprotest_run disk "$work/disk" &
reprotest_run tmpfs "$work/tmpfs" &
wait
echo "   two runs side by side in $((SECONDS - start)) s"

failed=0
for name in disk tmpfs; do
  echo "== reprotest on $(stat -f -c %T "$work/$name") ($work/$name)"
  grep -E '^INFO:reprotest.build:[A-Z_]+ variation' "$work/$name.log" | sed 's/^INFO:reprotest.build:/   /' | sort -u
  status=$(cat "$work/$name.status")
  if [[ $status -ne 0 ]]; then
    echo "FAILED: reprotest on $name (status $status; its last lines follow)"
    grep -v -E '^(INFO:|gmake|\[ *[0-9]+%\]|    )' "$work/$name.log" | tail -n 60
    failed=1
    continue
  fi
  echo "ok: its control build and its varied build make the same package"
  echo "   $(cut -d' ' -f1 "$work/$name/SHA256SUMS")  $(basename "$(cut -d' ' -f3 "$work/$name/SHA256SUMS")")"
done
[[ $failed -eq 0 ]] || exit 1
if [[ $(stat -f -c %T "$work/disk") == tmpfs ]]; then
  echo "note: /var/tmp is a tmpfs here, so both runs built on one kind of file system"
fi
if cmp -s "$work/disk/SHA256SUMS" "$work/tmpfs/SHA256SUMS"; then
  echo "ok: all four builds of $(git -C "$work/source" rev-parse --short "$commit") make the same package, byte for byte"
  exit 0
fi
echo "FAILED: the two runs make different packages"
if command -v diffoscope >/dev/null 2>&1; then
  echo "--- diffoscope (first 200 lines)"
  diffoscope --no-progress --text - "$work"/disk/control/source-root/build-package/*.deb \
    "$work"/tmpfs/control/source-root/build-package/*.deb 2>&1 | head -n 200 || true
fi
exit 1
