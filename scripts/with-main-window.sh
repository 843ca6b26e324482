#!/bin/sh
# Inside an X session: starts the program on Qt's X11 platform, waits for its main window, runs
# the command given with each argument "{}" replaced by the window's id, and ends the program.
# The command's exit status is the script's.
# Usage: scripts/with-main-window.sh <program> <command> [argument...]
# For example, to save the first screen as PNG:
#   scripts/with-main-window.sh build/default/app/tonarik tonarik_grabwindow {} first-screen.png
set -eu
here=$(dirname "$0")
program="$1"
shift
export QT_QPA_PLATFORM=xcb

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

if ! window=$("$here/main-window-of.sh" "$pid"); then
    echo "$(basename "$program"): the main window did not appear" >&2
    exit 1
fi
for argument; do
    shift
    [ "$argument" != "{}" ] || argument="$window"
    set -- "$@" "$argument"
done
"$@"
