#!/bin/sh
# Starts the built program. Where no graphical display is at hand, renders its first screen on a
# virtual X server to a PNG file instead, and prints the file's path.
# Usage: scripts/run.sh <build folder>
set -eu
here=$(dirname "$0")
case "$1" in
/*) build="$1" ;;
*) build="$(pwd)/$1" ;;
esac
program="$build/app/tonarik"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No graphical display (DISPLAY and WAYLAND_DISPLAY are unset): rendering the first screen" \
    "on a virtual X server instead."
out="$build/first-screen.png"
rm -f "$out"
"$here/on-virtual-display.sh" 1024x768x24 \
    "$here/snapshot.sh" "$program" "$build/tools/tonarik_grabwindow" "$out"
echo "First screen: $out"
