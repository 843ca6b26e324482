#!/bin/sh
# Runs a command on a private virtual X server and ends the server after it; the command's exit
# status is the script's. Xvfb chooses a free display itself and tells its number once it
# accepts clients, so that servers started side by side (tests run in parallel) never race for
# one number.
# Usage: scripts/on-virtual-display.sh <width>x<height>x<depth> <command> [argument...]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 <width>x<height>x<depth> <command> [argument...]" >&2
    exit 2
fi
screen="$1"
shift
here=$(dirname "$0")
# shellcheck source=scripts/desktop-environment.sh
. "$here/desktop-environment.sh"

work=$(mktemp -d)
xvfb=""
# The server has ended by the time the script has, however it ends: a signal ends it through
# its exit.
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "the virtual X server (Debian: xvfb) did not start; it said:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done

status=0
DISPLAY=":$(cat "$work/display")" "$@" || status=$?
exit "$status"
