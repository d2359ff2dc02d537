#!/usr/bin/env bash
# The game is packageable by Debian as it is: the minimal debhelper source package beside
# this script (debian/: dh with CMake, the game's own install rules) is built with
# dpkg-buildpackage -us -uc from the checkout's tracked files, and then dh_missing must have
# found no file left out, lintian nothing to warn of (source and binaries), and its package
# must hold the same files, with the same modes, dependencies and recommendations, as ours.
# Usage: debhelper.sh OURS.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -ne 1 || ! -f $1 ]]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
ours=$(realpath "$1")
# shellcheck source=../e2e/checks.sh
source "$here/../e2e/checks.sh"
top=$(git -C "$here" rev-parse --show-toplevel)
version=$(dpkg-parsechangelog -l "$top/data/changelog" -S Version)
work=$(mktemp -d "${TMPDIR:-/tmp}/ravnosum-debhelper.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source: the files git tracks, as they are in the checkout, and debian/ (its changelog
# is the game's own).
tree=$work/ravnosum-$version
mkdir "$tree"
git -C "$top" ls-files -z | (cd "$top" && tar -c --null -T -) | tar -x -C "$tree"
cp -r --dereference "$here/debian" "$tree/debian"
echo "== dpkg-buildpackage -us -uc in $tree"
start=$SECONDS
if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
  echo "FAILED: dpkg-buildpackage (its last lines follow)"
  tail -n 40 "$work/build.log"
  exit 1
fi
echo "   built in $((SECONDS - start)) s"
theirs=$work/ravnosum_${version}_$(dpkg --print-architecture).deb

missing=$(grep -E '^dh_missing: ' "$work/build.log" || true)
check "dh_missing finds every file the install rules make in the package${missing:+: $missing}" test -z "$missing"
# lintian as package.sh runs it, on everything the build made (source, package, debug symbols).
lintian_changes() { lintian --fail-on error,warning --display-info --pedantic "$1" 2> >(grep -v 'root privileges' >&2); }
check "lintian reports no error and no warning on the source and binary packages" \
  lintian_changes "$work"/ravnosum_"$version"_*.changes

# The two packages' files: type and mode, owner, path (sizes differ: Debian's build flags and
# the build type are its own). Both list their top folder, ours since dpkg-deb builds it.
listing() { dpkg-deb -c "$1" | awk '{print $1, $2, $6}'; }
if diff <(listing "$ours") <(listing "$theirs") >"$work/files.diff"; then
  check "Debian's package holds the same $(listing "$ours" | grep -c .) files and folders as ours" true
else
  check "Debian's package holds the same files and folders as ours (< ours, > Debian's)" false
  cat "$work/files.diff"
fi
for field in Depends Recommends Section; do
  check "its $field is ours ($(dpkg-deb -f "$theirs" "$field"))" \
    test "$(dpkg-deb -f "$theirs" "$field")" = "$(dpkg-deb -f "$ours" "$field")"
done
report
