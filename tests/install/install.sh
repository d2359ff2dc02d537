#!/usr/bin/env bash
# Installs the built game into a scratch DESTDIR and checks the tree: the game and the
# analysis tool in the games directory, their manual pages in English and Russian, a valid
# desktop entry whose Exec and Icon resolve, icons, valid metainfo, the licence and the
# changelog.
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
# The manual pages, in English and in Russian: each renders without a warning under the C
# locale (groff's ASCII device), C.UTF-8 and ru_RU.UTF-8; man picks the Russian ones under a
# Russian locale; and each quotes the program's own texts as the program shows them.
man=$share/man
locales=(C C.UTF-8 ru_RU.UTF-8)
check "the locale ru_RU.UTF-8 exists (scripts/install-deps.sh test makes it)" \
  bash -c "locale -a | grep -ix 'ru_RU\.utf-\?8' >/dev/null"
rendered() { # rendered LOCALE PAGE: the page as man shows it, its words hyphenated at a line's
  # end (U+2010 under UTF-8) joined again, its blanks and lines run together
  LC_ALL=$1 MANWIDTH=80 man -l "$2" 2>/dev/null | sed -z 's/\xe2\x80\x90\n *//g' | tr -s ' \n' ' '
}
quotes() { # quotes PAGE TEXT...: the page, rendered under C.UTF-8, holds each text
  local out text
  out=$(rendered C.UTF-8 "$1")
  for text in "${@:2}"; do
    [[ $out == *"$text"* ]] || { echo "not in $1: $text"; return 1; }
  done
}
in_russian() { [[ $(rendered C.UTF-8 "$1") == *' ОПИСАНИЕ '* ]]; }
game_texts=("New Game" "Exit" "(Сумма:)" "(Результат:)" "Вы выиграли" "Вы проиграли" "Ничья" "Вы делаете первый ход" " OK ")
# The analysis tool's page shows the first two lines of its example's answer.
mapfile -t example < <("$games/ravnosum-analyze" --position 2.9.5.3.. | head -n 2)
check "the analysis tool answers the page's example" test "${#example[@]}" -eq 2
analyze_texts=("${example[@]}" "no move: the side to move has lost" "no move: the square is full, a draw"
  "perfect vs random: human opens" "ravnosum-analyze: ")
for page in ravnosum ravnosum-analyze; do
  for tree in man6 ru/man6; do
    manpage=$man/$tree/$page.6.gz
    check "$tree/$page.6 is installed, compressed" bash -c "gzip -t '$manpage'"
    for locale in "${locales[@]}"; do
      check "$tree/$page.6 renders without a warning under $locale" \
        bash -c "out=\$(LC_ALL=$locale MANWIDTH=80 man --warnings -l '$manpage' 2>&1 >/dev/null) && [[ -z \$out ]]"
    done
    check "$tree/$page.6 names its program" bash -c "MANWIDTH=80 man -l '$manpage' 2>/dev/null | grep -Eq '^ *$page +- '"
  done
  check "under ru_RU.UTF-8 man picks the Russian $page(6)" \
    bash -c "[[ \$(LC_ALL=ru_RU.UTF-8 MANPATH='$man' man -w $page 2>&1) == '$man/ru/man6/$page.6.gz' ]]"
  check "under C.UTF-8 man picks the English $page(6)" \
    bash -c "[[ \$(LC_ALL=C.UTF-8 MANPATH='$man' man -w $page 2>&1) == '$man/man6/$page.6.gz' ]]"
  check "the Russian $page(6) is in Russian" in_russian "$man/ru/man6/$page.6.gz"
done
for tree in man6 ru/man6; do
  check "$tree/ravnosum.6 quotes the game's texts exactly" quotes "$man/$tree/ravnosum.6.gz" "${game_texts[@]}"
  check "$tree/ravnosum-analyze.6 quotes the tool's output exactly" \
    quotes "$man/$tree/ravnosum-analyze.6.gz" "${analyze_texts[@]}"
done
# Under C the English page's Russian texts are written in Latin letters, not left blank.
english_under_c() {
  local out
  out=$(rendered C "$man/man6/ravnosum.6.gz")
  [[ $out == *'("Ravnosum")'* && $out == *'(Summa:)'* && $out == *'(Rezultat:)'* &&
     $out == *'is Vy vyigrali, Vy proigrali or Nichia.'* && $out == *'box Vy delaete pervyi khod below'* &&
     $out != *'("")'* && $out != *'()'* ]] || { echo "under C: $out"; return 1; }
}
check "under C ravnosum(6) writes the game's Russian texts in Latin letters" english_under_c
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
