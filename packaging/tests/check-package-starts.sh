#!/bin/sh
# Unpacks the .deb into a temporary folder and starts the binary from there on a private
# virtual X server: the package is sound when its main window appears.
# Usage: check-package-starts.sh <output folder> <window grabber>
set -eu
here=$(dirname "$0")
scripts="$here/../../scripts"
deb=$("$here/package-file.sh" "$1")
grab="$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -x "$deb" "$work/root"

# Starts the program, waits for its main window, grabs it and ends the program.
if ! "$scripts/on-virtual-display.sh" 1280x1024x24 "$scripts/with-main-window.sh" \
    "$work/root/usr/bin/tonarik" "$grab" {} "$work/window.png" >"$work/program.log" 2>&1; then
    echo "FAIL: the packaged binary showed no window" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "$deb: the packaged binary starts and shows its main window"
