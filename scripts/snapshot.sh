#!/bin/sh
# Inside an X session: starts the program, saves its main window as PNG once it has painted,
# and ends the program. Usage: scripts/snapshot.sh <program> <grabwindow> <out.png>
set -eu
program="$1"
grab="$2"
out="$3"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The window is found through the X server's own list of top-level windows by its caption.
window=""
tries=0
while [ -z "$window" ]; do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Тонарик ver. 2.0"/ { print $1; exit }')
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "snapshot: the main window did not appear" >&2
        exit 1
    fi
    [ -n "$window" ] || sleep 0.1
done
QT_QPA_PLATFORM=xcb "$grab" "$window" "$out"
