#!/usr/bin/env bash
# Installs the built game into a scratch DESTDIR and checks the tree: the game and the
# analysis tool in the games directory, their manual pages, a valid desktop entry whose
# Exec and Icon resolve, icons, valid metainfo, the licence and the changelog.
set -u
BUILD=$1
ID=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
source "$(dirname "$0")/../e2e/checks.sh"

DESTDIR=$root cmake --install "$BUILD" --prefix /usr >"$root.log" 2>&1
check "cmake --install succeeds" test $? -eq 0
share=$root/usr/share
desktop=$share/applications/$ID.desktop
metainfo=$share/metainfo/$ID.metainfo.xml

games=$root/usr/games
check "the game is installed and executable in /usr/games" test -x "$games/ravnosum"
check "the analysis tool is installed and executable beside it" test -x "$games/ravnosum-analyze"
check "nothing is installed in /usr/bin" test ! -e "$root/usr/bin"
for page in ravnosum ravnosum-analyze; do
  manpage=$share/man/man6/$page.6.gz
  check "$page(6) is installed, compressed" bash -c "gzip -t '$manpage'"
  check "$page(6) renders without a warning" \
    bash -c "out=\$(MANWIDTH=80 man --warnings -l '$manpage' 2>&1 >/dev/null) && [[ -z \$out ]]"
  check "$page(6) names its program" bash -c "MANWIDTH=80 man -l '$manpage' 2>/dev/null | grep -Eq '^ *$page +- '"
done
check "the desktop entry is installed" test -f "$desktop"
check "desktop-file-validate finds nothing to say" bash -c "[[ -z \$(desktop-file-validate '$desktop' 2>&1) ]]"
check "the entry's Exec names the installed game" \
  bash -c "grep -qx 'Exec=ravnosum' '$desktop' && test -x '$games/ravnosum'"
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
check "the changelog is installed, compressed, in Debian's format" \
  bash -c "gzip -dc '$share/doc/ravnosum/changelog.gz' | head -1 | grep -q '^ravnosum ([0-9.]*) [a-z]*; urgency='"
report
