#!/bin/sh
# Installs the Debian packages that building, running and testing need, where they are missing.
# Usage: scripts/install-deps.sh [build|run|install|test|package|fuzz|tidy]
set -eu

# libxcb1-dev: the eyedropper's keys move the pointer by device pixels through X11's own library.
# libfontconfig-dev: the desktop's font is named by the family the font configuration draws it in.
# libwayland-dev: a pick's --copy keeps its colour on a Wayland clipboard without a window.
build="cmake ninja-build g++ make qt6-base-dev libgl-dev libxkbcommon-dev libxcb1-dev libfontconfig-dev"
build="$build libwayland-dev fonts-dejavu-core"
virtual_display="xvfb x11-utils"
desktop_checks="xdotool xclip x11-xserver-utils dbus-x11 desktop-file-utils appstream dpkg-dev file lintian man-db python3 valgrind"
# The journey that reads the window as a screen reader does: a private session bus, the AT-SPI
# bus launcher and registry, and the Python bindings that walk the tree.
screen_reader_checks="dbus at-spi2-core python3-pyatspi"
# The eyedropper against the desktop portal's real frontend, on a private session bus.
portal_checks="xdg-desktop-portal"
# The fonts that desktops give programs, and the GTK theme that GNOME's set-up goes through: the
# texts are checked to show whole in each.
desktop_fonts="fonts-noto-core fonts-cantarell fonts-liberation2 qt6-gtk-platformtheme"
# The Wayland journeys: a headless sway, its screenshot, clipboard and keyboard tools, Qt's
# Wayland platform, and the header and library the virtual pointer helper is built with.
wayland_checks="sway grim wl-clipboard wtype qt6-wayland libwayland-dev"
# The second compiler, which builds everything once more and runs the unit tests of that build,
# and the paste's fuzzer: clang with its libFuzzer and sanitizer runtimes.
clang_builds="cmake ninja-build clang libclang-rt-14-dev"

# What `man tonarik` needs once the program is installed: a minimal Debian has no man.
installed="man-db"
# clang-tidy, over the compile commands of the clang build.
tidy_checks="$clang_builds clang-tidy"

case "${1:-build}" in
build) wanted="$build" ;;
run) wanted="$build $virtual_display" ;;
install) wanted="$build $installed" ;;
test)
    wanted="$build $virtual_display $desktop_checks $screen_reader_checks $portal_checks"
    wanted="$wanted $desktop_fonts $wayland_checks $clang_builds"
    ;;
package) wanted="$build $virtual_display $desktop_checks" ;;
fuzz) wanted="$clang_builds" ;;
tidy) wanted="$build $tidy_checks" ;;
*)
    echo "usage: $0 [build|run|install|test|package|fuzz|tidy]" >&2
    exit 2
    ;;
esac

missing=""
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and installing them needs root:$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet.
$as_root apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into words
$as_root apt-get install -y -q --no-install-recommends $missing
