#!/bin/sh
# Inside an X session: starts the program, prints its main window's two names, the old-style
# WM_NAME and _NET_WM_NAME, as "WM_NAME = ..." and "_NET_WM_NAME = ...", and ends the program.
# The names are read in a UTF-8 locale whatever the caller's, so that what is printed is the
# text the window carries, not how this shell's locale would show it.
# Usage: window-names.sh <scripts folder> <program>
set -eu
scripts="$1"
program="$2"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

if ! window=$("$scripts/main-window-of.sh" "$pid"); then
    echo "window-names: the main window did not appear" >&2
    exit 1
fi
LC_ALL=C.UTF-8 xprop -notype -id "$window" WM_NAME _NET_WM_NAME
