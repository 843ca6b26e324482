#!/bin/sh
# Inside an X session: starts the program, saves its main window as PNG once it has painted,
# and ends the program. Usage: scripts/snapshot.sh <program> <grabwindow> <out.png>
set -eu
here=$(dirname "$0")
program="$1"
grab="$2"
out="$3"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

if ! window=$("$here/main-window-of.sh" "$pid"); then
    echo "snapshot: the main window did not appear" >&2
    exit 1
fi
QT_QPA_PLATFORM=xcb "$grab" "$window" "$out"
