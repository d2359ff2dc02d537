#!/usr/bin/env bash
# The Debian package on a clean root of this machine's own Debian release (12 or 13):
# lintian on it first, then a minimal root
# made with mmdebstrap from this machine's apt sources, in which root-checks.sh installs,
# starts and removes the package. Run as root (mmdebstrap's root mode, chroot).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -ne 1 || ! -f $1 ]]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
deb=$(realpath "$1")
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "$0: needs root (mmdebstrap --mode=root, chroot), and sudo is missing" >&2; exit 1; }
  exec sudo "$0" "$deb"
fi

# Debian's checker: no error and no warning; informational tags are shown, not failed on.
echo "== lintian $(basename "$deb")"
if ! lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'root privileges' >&2); then
  echo "FAILED: lintian reports an error or a warning"
  exit 1
fi
echo "ok: lintian reports no error and no warning"

# The programs are stripped as Debian's dh_strip strips: no symbol table, no compiler note;
# and, as Debian's games, they carry no RPATH or RUNPATH.
unpacked=$(mktemp -d)
dpkg-deb -R "$deb" "$unpacked"
for program in ravnosum ravnosum-analyze; do
  if readelf -S -W "$unpacked/usr/games/$program" | grep -Eq '\] \.(symtab|comment) '; then
    echo "FAILED: /usr/games/$program keeps its symbol table or the compiler's note"
    rm -rf "$unpacked"
    exit 1
  fi
  echo "ok: /usr/games/$program is stripped as dh_strip strips"
  search_path=$(readelf -d -W "$unpacked/usr/games/$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
  if [[ -n $search_path ]]; then
    echo "FAILED: /usr/games/$program names a library search path:$search_path"
    rm -rf "$unpacked"
    exit 1
  fi
  echo "ok: /usr/games/$program has no RPATH or RUNPATH"
done

# Installed-Size is what dpkg-gencontrol, which gives Debian's packages theirs, counts on the
# package's tree as debhelper hands it over: DEBIAN/ without the control file and the
# checksums it has not written yet. (The debhelper package's control file gives the rest.)
rm "$unpacked/DEBIAN/control" "$unpacked/DEBIAN/md5sums"
ours=$(dpkg-deb -f "$deb" Installed-Size)
dpkg_count=$(cd "$unpacked" && dpkg-gencontrol -c"$here/debian/control" -l"$here/debian/changelog" \
  -T/dev/null -Vmisc:Depends= -Vshlibs:Depends= -P. -O | sed -n 's/^Installed-Size: //p')
rm -rf "$unpacked"
if [[ $ours != "$dpkg_count" ]]; then
  echo "FAILED: the package says Installed-Size: $ours; dpkg-gencontrol counts $dpkg_count KiB"
  exit 1
fi
echo "ok: its Installed-Size, $ours KiB, is what dpkg-gencontrol counts"

# The root reaches Debian's archive exactly as this machine's apt does: its enabled
# sources files as they are, and its settings of how the archive is fetched (Acquire::…:
# proxies, date checks, index targets).
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] && grep -Eq '^[[:space:]]*(deb|Types:)' "$file" && sources+=("$file")
done
if [[ ${#sources[@]} -eq 0 ]]; then
  echo "FAILED: this machine has no apt sources to make the root from"
  exit 1
fi
# The Acquire settings alone, as apt reads them: whole files would bring hooks too
# (appstream's APT::Update::Post-Invoke-Success), which Debian 13's mmdebstrap runs in the
# root before the root has a shell.
acquire=$(mktemp)
apt-config dump Acquire >"$acquire"
aptopts=("--aptopt=$acquire")

root=$(mktemp -d "${TMPDIR:-/tmp}/ravnosum-root.XXXXXX")
work=$(mktemp -d "${TMPDIR:-/tmp}/ravnosum-package-test.XXXXXX")
# The root goes when nothing is mounted in it any more: should mmdebstrap be stopped
# with the root's /dev still mounted, nothing of this machine's /dev is removed with it.
remove_root() {
  if grep -q " $root/" /proc/mounts; then
    echo "$0: $root still has file systems mounted; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  rm -rf "$work" "$acquire"
}
trap remove_root EXIT
# The root is of this machine's own release, which the package was built for.
release=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
echo "== mmdebstrap $release, from ${sources[*]}"
start=$SECONDS
# The checks run as mmdebstrap's last hook, while it holds /dev, /proc and /sys mounted
# in the root; it unmounts them however the checks end.
hook="$(printf '%q' "$here/root-checks.sh") \"\$1\" $(printf '%q %q' "$deb" "$work")"
mmdebstrap --quiet --mode=root --variant=apt "$release" "$root" "${sources[@]}" "${aptopts[@]}" \
  --customize-hook="$hook" || status=$?
echo "== $((SECONDS - start)) s in all"
if [[ ${status:-0} -ne 0 ]]; then
  echo "FAILED: the package on a clean root (status ${status})"
  exit 1
fi
echo "ok: the package on a clean root"
