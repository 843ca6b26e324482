#!/bin/sh
# Unpacks the .deb into a temporary folder and starts the binary from there on a private
# virtual X server: the package is sound when its main window appears.
# Usage: check-package-starts.sh <output folder>
set -eu
here=$(dirname "$0")
deb=$("$here/package-file.sh" "$1")

work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$work/root"

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "FAIL: the virtual X server did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

QT_QPA_PLATFORM=xcb "$work/root/usr/bin/tonarik" >"$work/program.log" 2>&1 &
program=$!
if ! "$here/../../scripts/main-window-of.sh" "$program" 200 >/dev/null; then
    echo "FAIL: the packaged binary showed no window" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "$deb: the packaged binary starts and shows its main window"
