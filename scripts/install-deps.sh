#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build ("build"), test ("test"), benchmark ("bench"),
# package ("package"), test the package on a clean root ("test-package"), make a root of another release
# ("root") or check the sources' form ("lint").
set -euo pipefail

build_packages=(cmake make g++ pkg-config libgtest-dev qt6-base-dev libgl-dev libxcb1-dev libxcb-xkb-dev libfontconfig-dev qt6-translations-l10n fonts-dejavu-core)
# libxcb-icccm's own header declares the function whose calls from Qt the game takes in.
build_packages+=(libxcb-icccm4-dev)
bench_packages=(libbenchmark-dev libx11-dev xvfb time)
package_packages=(dpkg-dev file)
# The checkers of the sources' form: shellcheck for the shell scripts, clang-format for the C++.
lint_packages=(shellcheck clang-format)
# hicolor-icon-theme: its index.theme names the folders the package's icon must be in.
test_package_packages=(mmdebstrap lintian xvfb x11-utils desktop-file-utils hicolor-icon-theme diffoscope-minimal)
# The package built Debian's way (dpkg-buildpackage, which wants build-essential, with
# debhelper), and reprotest with what its variations run: disorderfs (file order), faketime
# (time), sudo (another user), and the locale ru_RU.UTF-8, which "test-package" generates as
# "test" does.
test_package_packages+=(build-essential debhelper reprotest disorderfs faketime sudo locales)
test_packages=(xvfb xauth xdotool x11-utils wmctrl openbox imagemagick valgrind
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils appstream man-db)
# Qt's Wayland platform, so that the game runs as a native client in a Wayland
# session, and the compositor the Wayland end-to-end test runs it on.
build_packages+=(qt6-wayland)
# Qt's Wayland display, reached at the end of the game to finish its last read (Qt's private
# native interface and libwayland's client API).
build_packages+=(qt6-base-private-dev libwayland-dev)
test_packages+=(weston)
# The dark themes the window tests draw in: Adwaita-Dark as a Qt style, and GTK 3's
# Adwaita:dark through Qt's GTK platform theme.
test_packages+=(adwaita-qt6 qt6-gtk-platformtheme gnome-themes-extra)
# The manual pages are checked under ru_RU.UTF-8 too, where man picks the Russian ones:
# "test" generates that locale when the machine lacks it.
test_packages+=(locales)
# The screen reader a blind player hears the game through, with its speech server and a voice:
# the accessibility test listens to what Orca says.
test_packages+=(orca speech-dispatcher espeak-ng)
# What that test runs around Orca: gsettings with dconf to turn the screen reader on for the
# session, pgrep to find Orca's process in its own PID namespace.
test_packages+=(libglib2.0-bin dconf-gsettings-backend procps)
# gdb, for where the game's threads stand when it does not show up to the screen reader.
test_packages+=(gdb)
# The desktops the end-to-end tests run the game on: GNOME's mutter and KDE's KWin (Wayland, with
# XWayland, and X11), and the X11 window managers xfwm4, fluxbox and IceWM.
test_packages+=(mutter kwin-wayland kwin-x11 xwayland xfwm4 fluxbox icewm)
# KWin's own window frame, Breeze, as a KDE desktop draws it (without it KWin frames nothing).
test_packages+=(kwin-style-breeze)
# The desktops the start-up bench starts the game on, as the end-to-end tests start them.
bench_packages+=(openbox mutter kwin-wayland kwin-style-breeze weston xdotool wmctrl x11-utils dbus-daemon)

# What scripts/debian-root.sh makes a root of another Debian release with.
root_packages=(mmdebstrap)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
  package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
  test-package) wanted=("${build_packages[@]}" "${package_packages[@]}" "${test_package_packages[@]}") ;;
  root) wanted=("${root_packages[@]}") ;;
  lint) wanted=("${lint_packages[@]}") ;;
  *) echo "usage: $0 [build|test|bench|package|test-package|root|lint]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
want_locale=false
if [[ ${1:-build} == test || ${1:-build} == test-package ]] && ! locale -a 2>/dev/null | grep -ix 'ru_RU\.utf-\?8' >/dev/null; then
  want_locale=true
fi
[[ ${#missing[@]} -eq 0 && $want_locale == false ]] && exit 0
lacking="${missing[*]}"
[[ $want_locale == true ]] && lacking+="${lacking:+, }the locale ru_RU.UTF-8"

if [[ ${#missing[@]} -gt 0 ]] && ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing packages: ${missing[*]}. This set-up needs Debian 12 with apt-get; install them by hand." >&2
  exit 1
fi
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing: $lacking. Run as root or install sudo, then try again." >&2
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${as_root[@]}" apt-get update -q || ! "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "Could not install: ${missing[*]}." >&2
    exit 1
  fi
fi
# The locale: enabled in /etc/locale.gen (uncommented, or added), then generated with
# the others enabled there.
if [[ $want_locale == true ]]; then
  echo "Generating the locale ru_RU.UTF-8"
  if ! grep -qx 'ru_RU\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    if grep -qx '# *ru_RU\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      "${as_root[@]}" sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    else
      echo 'ru_RU.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  fi
  if ! "${as_root[@]}" locale-gen || ! locale -a | grep -ix 'ru_RU\.utf-\?8' >/dev/null; then
    echo "Could not generate the locale ru_RU.UTF-8." >&2
    exit 1
  fi
fi
