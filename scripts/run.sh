#!/bin/sh
# Starts the built program. Where no graphical display is at hand, renders its first screen on a
# virtual X server to a PNG file instead, and prints the file's path.
# Usage: scripts/run.sh <build folder>
set -eu
build="$1"
program="$build/app/tonarik"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No graphical display (DISPLAY and WAYLAND_DISPLAY are unset): rendering the first screen" \
    "on a virtual X server instead."
out="$(pwd)/$build/first-screen.png"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    scripts/snapshot.sh "$program" "$build/tools/tonarik_grabwindow" "$out"
echo "First screen: $out"
