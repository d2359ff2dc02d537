#!/usr/bin/env bash
# Runs from outside a fresh Debian root (mmdebstrap's customize hook): installs the
# package there with apt-get so that only its declared dependencies come in, plus Xvfb;
# starts the game under that Xvfb and looks at its window from outside; validates the
# desktop entry and its icon; removes the package and compares the root's files.
set -u
root=$1
deb=$2
work=$3
name=$(dpkg-deb -f "$deb" Package)
app_title='Игра "Равносум"'
window_size=364x292
source "$(dirname "$0")/../e2e/checks.sh"
source "$(dirname "$0")/display.sh"
# Whatever happens, neither the X server nor the game outlives the checks: mmdebstrap
# waits for every process that holds its output.
xvfb=
game=
trap 'for pid in $game $xvfb; do kill -KILL "$pid" 2>/dev/null; done' EXIT
started=$SECONDS
stage() { echo "== $* (at $((SECONDS - started)) s)"; }
finish() {
  report
  exit
}

# A command in the root, with a user's search path (the games directory included) and
# nothing else of this machine's environment.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
in_root() {
  chroot "$root" /usr/bin/env -i PATH="$user_path" HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
apt_in_root() {
  in_root apt-get -q -y --no-install-recommends -o Dpkg::Use-Pty=0 "$@" >>"$work/apt.log" 2>&1
}
# The root's files and directories, leaving out what is not the packages' own: apt's and
# dpkg's records, caches, logs, temporary files (and the mounted /dev, /proc, /sys).
files_of_root() {
  (cd "$root" && find . -xdev \( -path ./tmp -o -path ./run -o -path ./var/cache -o -path ./var/log \
    -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -printf '%y %p\n' | LC_ALL=C sort)
}
# shellcheck disable=SC2016 # dpkg-query's own fields
status_of() { in_root dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || echo not-installed; }

cp "$deb" "$root/tmp/" || { echo "FAILED: copying the package into the root"; exit 1; }
in_deb=/tmp/$(basename "$deb")

# The X server the test needs; then what the package declares it depends on, so that the
# install of the package itself brings in nothing more and its removal can be compared
# file by file with the root as it was just before.
stage "installing Xvfb, the package's dependencies and the package"
check "Xvfb installs in the root" apt_in_root install xvfb
# shellcheck disable=SC2016 # dpkg-query's own fields
before_packages=$(in_root dpkg-query -W -f='${Package}\n' | sort)
depends=$(dpkg-deb -f "$deb" Depends)
check "its declared dependencies install in the root" apt_in_root satisfy "$depends"
# shellcheck disable=SC2016 # dpkg-query's own fields
came_in=$(comm -13 <(echo "$before_packages") <(in_root dpkg-query -W -f='${Package}\n' | sort))
echo "   they brought $(echo "$came_in" | grep -c .) packages: ${came_in//$'\n'/ }"
files_of_root >"$work/before"
in_root apt-get -q -y --no-install-recommends -o Dpkg::Use-Pty=0 install "$in_deb" >"$work/install.log" 2>&1
check "apt-get install ./$(basename "$deb") succeeds and brings nothing but $name" \
  grep -q '^0 upgraded, 1 newly installed, 0 to remove' "$work/install.log"
if [[ $(status_of) != installed ]]; then
  echo "--- apt's log"; cat "$work/apt.log" "$work/install.log"
  finish
fi
files_of_root >"$work/installed"
own_files=$(in_root dpkg-query -L "$name" | while read -r path; do [[ -d $root$path ]] || echo "$path"; done)
added=$(comm -13 "$work/before" "$work/installed" | awk '$1 != "d" {print $2}' | sed 's/^\.//' | LC_ALL=C sort)
listed=$(echo "$own_files" | LC_ALL=C sort)
check "the install adds exactly the $(echo "$listed" | grep -c .) files the package lists" test "$added" = "$listed"
[[ $added == "$listed" ]] || diff <(echo "$listed") <(echo "$added")
check "the package has no conffiles" bash -c "[[ -z \$(chroot '$root' dpkg-query -W -f='\${Conffiles}' '$name') ]]"
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/[[:space:]]//g' | grep .)
for program in $(dpkg-deb -c "$deb" | awk '$1 ~ /^-..x/ {print $6}' | sed 's/^\.//'); do
  check "every library $program needs is in the root" \
    bash -c "out=\$(chroot '$root' ldd '$program') && ! grep -q 'not found' <<<\"\$out\""
done
# shellcheck disable=SC2086 # one package a word
check "every package it recommends is in the archive (${recommends//$'\n'/ })" \
  apt_in_root --simulate install $recommends

stage "starting the game"
# The game, started as its desktop entry starts it, under Xvfb in the root, on a display
# nothing on this machine uses (display.sh). The display's socket is in the abstract
# namespace, which the root shares with this machine, so the window is looked at from
# outside.
desktop=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/share/applications/.*\.desktop$' | head -1)
desktop=$root/${desktop#./}
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -1)
start_xvfb "$root" "$work/xvfb.log" -screen 0 1024x768x24
xvfb=$XVFB_PID
display=$XVFB_DISPLAY
check "Xvfb answers on display ${display:-(none free)} in the root" bash -c "[[ -n '$display' ]] && DISPLAY='$display' xwininfo -root >/dev/null 2>&1"
[[ -n $display ]] || { echo "--- Xvfb's output"; cat "$work/xvfb.log"; }
mkdir -m 700 "$root/tmp/player"
# shellcheck disable=SC2086 # the desktop entry's command line, split into its words
chroot "$root" /usr/bin/env -i PATH="$user_path" LANG=C.UTF-8 DISPLAY="$display" HOME=/tmp/player \
  XDG_RUNTIME_DIR=/tmp/player $exec_line >"$work/game.log" 2>&1 &
game=$!
window=
for _ in $(seq 300); do
  window=$(DISPLAY=$display xwininfo -root -children 2>/dev/null | grep -F "\"$app_title\":" | awk '{print $1}' | head -1)
  [[ -n $window ]] && DISPLAY=$display xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && break
  window=
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
check "the game ($exec_line) maps its window titled $app_title" test -n "$window"
if [[ -n $window ]]; then
  size=$(DISPLAY=$display xwininfo -id "$window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')
  check "the window is $window_size (it is $size)" test "$size" = "$window_size"
fi
kill -TERM "$game" 2>/dev/null
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  kill -KILL "$game"
  check "the game ends on SIGTERM" false
fi
wait "$game"
game_status=$?
game=
check "the game ends on SIGTERM with status 0 (it ended with $game_status)" test "$game_status" -eq 0
[[ $failed -eq 0 ]] || { echo "--- the game's output"; cat "$work/game.log"; }
kill -TERM "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
xvfb=

stage "the desktop entry"
# The desktop entry and the icon it names, in the hicolor theme of the root (or, where
# nothing in the root brings that theme, of this machine).
check "desktop-file-validate accepts the desktop entry" \
  bash -c "out=\$(desktop-file-validate '$desktop' 2>&1) && [[ -z \$out ]]"
icon=$(sed -n 's/^Icon=//p' "$desktop" | head -1)
theme=$root/usr/share/icons/hicolor/index.theme
[[ -f $theme ]] || theme=/usr/share/icons/hicolor/index.theme
theme_dirs=$(sed -n 's/^Directories=//p' "$theme" | tr ',' '\n' | grep .)
held=0
for dir in $theme_dirs; do
  for ext in png svg xpm; do [[ -f $root/usr/share/icons/hicolor/$dir/$icon.$ext ]] && held=$((held + 1)); done
done
check "the entry's icon $icon is in $held directories of the hicolor theme ($theme)" test "$held" -gt 0

stage "removing the package"
# Removal: none of the package's files stays, nor anything else the install added.
check "apt-get remove $name succeeds" apt_in_root remove "$name"
check "dpkg keeps no record of $name after the removal (it says: $(status_of))" test "$(status_of)" = not-installed
left=$(for path in $own_files; do [[ -e $root$path || -L $root$path ]] && echo "$path"; done)
check "none of the package's files stays behind${left:+: $left}" test -z "$left"
files_of_root >"$work/removed"
check "the removal leaves the root's files as they were before the install" \
  diff "$work/before" "$work/removed"
finish
