#!/bin/sh
# Inside an X session: waits for the first viewable top-level window of a process and prints its
# id. Windows are matched by their _NET_WM_PID, a number, rather than by their caption, which X
# tools print garbled where the locale is not UTF-8.
# Usage: scripts/main-window-of.sh <pid> [patience in tenths of a second, 100 unless given]
set -eu
pid="$1"
patience="${2:-100}"

viewable_window_of() {
    for window in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
        owner=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{ print $NF }')
        [ "$owner" = "$pid" ] || continue
        if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

tries=0
until viewable_window_of; do
    tries=$((tries + 1))
    if [ "$tries" -gt "$patience" ] || ! kill -0 "$pid" 2>/dev/null; then
        exit 1
    fi
    sleep 0.1
done
