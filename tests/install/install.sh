#!/usr/bin/env bash
# Installs the built game into a scratch DESTDIR and checks the tree: the game, a valid
# desktop entry whose Exec and Icon resolve, icons, valid metainfo, the licence.
set -u
BUILD=$1
ID=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"; else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

DESTDIR=$root cmake --install "$BUILD" --prefix /usr >"$root.log" 2>&1
check "cmake --install succeeds" test $? -eq 0
share=$root/usr/share
desktop=$share/applications/$ID.desktop
metainfo=$share/metainfo/$ID.metainfo.xml

check "the game is installed and executable" test -x "$root/usr/bin/ravnosum"
check "the desktop entry is installed" test -f "$desktop"
check "desktop-file-validate finds nothing to say" bash -c "[[ -z \$(desktop-file-validate '$desktop' 2>&1) ]]"
check "the entry's Exec names the installed game" \
  bash -c "grep -qx 'Exec=ravnosum' '$desktop' && test -x '$root/usr/bin/ravnosum'"
check "the entry is a board game, in Russian too" \
  bash -c "grep -qx 'Categories=Game;BoardGame;' '$desktop' && grep -q '^Name\[ru\]=Равносум$' '$desktop' &&
           grep -q '^Comment\[ru\]=' '$desktop' && grep -q '^Keywords=' '$desktop'"
check "the entry's icon is the application id" grep -qx "Icon=$ID" "$desktop"
check "the icon is there as SVG" test -s "$share/icons/hicolor/scalable/apps/$ID.svg"
for size in 32 48 64 128 256; do
  check "the icon is there as a ${size} × ${size} PNG" \
    bash -c "identify -format '%wx%h' '$share/icons/hicolor/${size}x${size}/apps/$ID.png' | grep -qx '${size}x${size}'"
done
check "appstreamcli validate --no-net passes on the metainfo" appstreamcli validate --no-net "$metainfo"
check "the metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo"
check "the licence is installed" test -s "$share/doc/ravnosum/copyright"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
