#!/usr/bin/env bash
# The package is reproducible: `make package` in two clones of one commit makes the same
# .deb, byte for byte, though the clones differ in all a build must not depend on: where
# the clone lies (and how long its path is), its files' modification times, the umask,
# the user (when run as root), the time zone and the locale. When the two differ,
# diffoscope says where.
# Usage: reproducible.sh [SOURCE [COMMIT]]: the repository this script is in and its HEAD
# unless told otherwise. What is built is the commit: uncommitted changes are not in it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_repo=${1:-$(git -C "$here" rev-parse --show-toplevel)}
commit=$(git -C "$source_repo" rev-parse --verify "${2:-HEAD}^{commit}")

work=$(mktemp -d "${TMPDIR:-/tmp}/ravnosum-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
first=$work/one/ravnosum
second=$work/another-clone/at/a/longer/path/ravnosum-$commit
for tree in "$first" "$second"; do
  git clone -q --no-hardlinks "$source_repo" "$tree"
  git -C "$tree" checkout -q --detach "$commit"
done
# The second clone's files all carry one old time, so no file is newer than another.
find "$second" -exec touch -h -d '2001-02-03 04:05:06 UTC' {} +
echo "== $(git -C "$first" log -1 --format='%h %s' "$commit")"
echo "   built in $first"
echo "   and in   $second"

# The second build runs as an ordinary user when this runs as root, in a home of its own.
as_other=()
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then
  mkdir "$work/home"
  chown -R nobody: "$work/home" "$work/another-clone"
  as_other=(runuser -u nobody --)
fi
start=$SECONDS
build() { # build TREE LOG ENV...: make package in TREE, its output in LOG
  local tree=$1 log=$2
  shift 2
  if ! (cd "$tree" && "${as_other_now[@]}" env "$@" make package) >"$log" 2>&1; then
    echo "FAILED: make package in $tree"
    tail -n 30 "$log"
    exit 1
  fi
}
as_other_now=()
(umask 022 && build "$first" "$work/one.log" TZ=UTC LC_ALL=C.UTF-8)
as_other_now=("${as_other[@]}")
(umask 002 && build "$second" "$work/another.log" HOME="$work/home" TZ=Pacific/Kiritimati LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8)
echo "   two builds in $((SECONDS - start)) s${as_other:+; the second as nobody}, umask 022 and 002"

debs=("$first"/build-package/*.deb "$second"/build-package/*.deb)
if [[ ${#debs[@]} -ne 2 || ! -f ${debs[0]} || ! -f ${debs[1]} ]]; then
  echo "FAILED: each build makes one package (found: ${debs[*]})"
  exit 1
fi
for deb in "${debs[@]}"; do
  echo "   $(sha256sum "$deb" | cut -c1-16)…  $(basename "$deb")  $(stat -c %s "$deb") bytes"
done
if cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "ok: the two builds of $(git -C "$first" rev-parse --short "$commit") make the same package, byte for byte"
  exit 0
fi
echo "FAILED: the two builds of one commit make different packages"
if command -v diffoscope >/dev/null 2>&1; then
  echo "--- diffoscope (first 200 lines)"
  diffoscope --no-progress --text - "${debs[0]}" "${debs[1]}" 2>&1 | head -n 200 || true
else
  echo "(diffoscope, from scripts/install-deps.sh test-package, would say where)"
fi
exit 1
