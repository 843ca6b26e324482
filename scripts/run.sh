#!/bin/sh
# Starts the built program. Where no graphical display is at hand, because none is set or the one
# that is set cannot be opened, renders its first screen on a virtual X server to a PNG file
# instead, and prints the file's path.
# Usage: scripts/run.sh <build folder>
set -eu
here=$(dirname "$0")
case "$1" in
/*) build="$1" ;;
*) build="$(pwd)/$1" ;;
esac
program="$build/app/tonarik"
# The program's exit status when it cannot open a display (see its manual page).
no_display_status=2

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    status=0
    "$program" || status=$?
    [ "$status" -eq "$no_display_status" ] || exit "$status"
    # The program has named the display it could not open.
    echo "The graphical display that is set cannot be opened: rendering the first screen on a" \
        "virtual X server instead."
else
    echo "No graphical display (DISPLAY and WAYLAND_DISPLAY are unset): rendering the first" \
        "screen on a virtual X server instead."
fi
out="$build/first-screen.png"
rm -f "$out"
"$here/on-virtual-display.sh" 1024x768x24 \
    "$here/with-main-window.sh" "$program" "$build/tools/tonarik_grabwindow" {} "$out"
echo "First screen: $out"
