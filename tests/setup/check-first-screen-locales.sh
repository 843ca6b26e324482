#!/bin/sh
# The run command's first-screen snapshot, with no display, in the locales a bare machine may
# have: none at all, C, POSIX, and a UTF-8 locale that is named but not installed. Each must
# show the first screen, and show it exactly as it looks under C.UTF-8, Cyrillic captions and
# all.
# Usage: check-first-screen-locales.sh <run script> <build folder>
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 <run script> <build folder>" >&2
    exit 2
fi
run="$1"
build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the run command's script as a shell without a display would, with LANG as given ("-" for
# unset), and keeps the picture it makes under the name given.
snapshot() {
    lang="$1"
    name="$2"
    shown="LANG=$lang"
    [ "$lang" != "-" ] || shown="LANG unset"
    set -- env -u DISPLAY -u WAYLAND_DISPLAY -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE \
        -u LC_MESSAGES
    [ "$lang" = "-" ] || set -- "$@" "LANG=$lang"
    if ! "$@" "$run" "$build" >"$work/$name.log" 2>&1; then
        echo "FAIL: with $shown the run command made no first screen:" >&2
        cat "$work/$name.log" >&2
        failures=$((failures + 1))
        return 0
    fi
    cp "$build/first-screen.png" "$work/$name.png"
}

snapshot C.UTF-8 reference
for lang in - C POSIX xx_XX.UTF-8; do
    name=$(printf '%s' "$lang" | tr -c 'A-Za-z0-9' '_')
    snapshot "$lang" "$name"
    [ -f "$work/$name.png" ] || continue
    if cmp -s "$work/reference.png" "$work/$name.png"; then
        echo "$shown: the first screen as under C.UTF-8"
    else
        echo "FAIL: with $shown the first screen differs from the one under C.UTF-8" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
