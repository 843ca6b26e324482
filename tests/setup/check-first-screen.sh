#!/bin/sh
# The run command where no display can be had, in one of two tables of cases. Each case must show
# the first screen, and show it exactly as it looks under C.UTF-8 with no display set, Cyrillic
# captions and all.
#   locales: no locale at all, C, POSIX, and a UTF-8 locale that is named but not installed, as
#     a bare machine may have them. In each the main window's two names, the old-style WM_NAME
#     that older task lists and xdotool read and _NET_WM_NAME, must also read as under C.UTF-8.
#   stale-displays: a DISPLAY and a WAYLAND_DISPLAY that name a display no server serves, as
#     after a login over ssh, in tmux or in a container: the run command must tell the display
#     that could not be opened, and still make the first screen and succeed.
# Usage: check-first-screen.sh <run script> <build folder> locales|stale-displays
set -eu
if [ $# -ne 3 ]; then
    echo "usage: $0 <run script> <build folder> locales|stale-displays" >&2
    exit 2
fi
run="$1"
build="$2"
table="$3"
scripts=$(dirname "$run")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs a command as from the shell of a user with no display and no locale, with the settings
# given before it.
# Usage: bare_shell [VAR=value...] <command> [argument...]
bare_shell() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES \
        -u XDG_SESSION_TYPE "$@"
}

# Runs the run command's script with the settings given, and keeps its output as <name>.log
# and the picture it makes as <name>.png.
# Usage: snapshot <name> <how the case is told> [VAR=value...]
snapshot() {
    name="$1"
    told="$2"
    shift 2
    if ! bare_shell "$@" "$run" "$build" >"$work/$name.log" 2>&1; then
        fail "$told: the run command made no first screen:"
        cat "$work/$name.log" >&2
        return 0
    fi
    if ! grep -q "^First screen: $build/first-screen.png\$" "$work/$name.log"; then
        fail "$told: the run command did not say where the first screen is:"
        cat "$work/$name.log" >&2
    fi
    cp "$build/first-screen.png" "$work/$name.png"
    if [ "$name" = reference ]; then
        return 0
    fi
    if cmp -s "$work/reference.png" "$work/$name.png"; then
        echo "$told: the first screen as under C.UTF-8"
    else
        fail "$told: the first screen differs from the one under C.UTF-8"
    fi
}

# Starts the program on a virtual X server with the settings given and keeps its main window's
# names as <name>.names: the old-style WM_NAME and _NET_WM_NAME, as "WM_NAME = ..." and
# "_NET_WM_NAME = ...". They are read in a UTF-8 locale whatever the case's, so that what is kept
# is the text the window carries, not how the case's locale would show it.
# Usage: window_names <name> [VAR=value...]
window_names() {
    name="$1"
    shift
    bare_shell "$@" "$scripts/on-virtual-display.sh" 640x480x24 \
        "$scripts/with-main-window.sh" "$build/app/tonarik" \
        env LC_ALL=C.UTF-8 xprop -notype -id {} WM_NAME _NET_WM_NAME \
        >"$work/$name.names" 2>"$work/$name.names.log" || true
}

# The value one of the names has in <name>.names, without its quotes.
name_in() {
    sed -n "s/^$2 = \"\(.*\)\"\$/\1/p" "$work/$1.names"
}

# Whether the output kept as <name>.log tells that the display given could not be opened.
# Usage: tells_unopened_display <name> <display>
tells_unopened_display() {
    if grep -q "^tonarik: .*display \"$2\" could not be opened" "$work/$1.log"; then
        echo "the display \"$2\": the run command tells that it could not be opened"
    else
        fail "the run command does not tell that the display \"$2\" could not be opened:"
        cat "$work/$1.log" >&2
    fi
}

snapshot reference "LANG=C.UTF-8" LANG=C.UTF-8

case "$table" in
locales)
    window_names reference LANG=C.UTF-8
    title=$(name_in reference _NET_WM_NAME)
    if [ -z "$title" ]; then
        fail "with LANG=C.UTF-8 the main window has no _NET_WM_NAME:"
        cat "$work/reference.names" "$work/reference.names.log" >&2
    fi
    for lang in - C POSIX xx_XX.UTF-8; do
        name=$(printf '%s' "$lang" | tr -c 'A-Za-z0-9' '_')
        if [ "$lang" = "-" ]; then
            told="LANG unset"
            set --
        else
            told="LANG=$lang"
            set -- "LANG=$lang"
        fi
        snapshot "$name" "$told" "$@"
        window_names "$name" "$@"
        for property in WM_NAME _NET_WM_NAME; do
            value=$(name_in "$name" "$property")
            if [ -n "$title" ] && [ "$value" = "$title" ]; then
                echo "$told: $property \"$value\" as under C.UTF-8"
            else
                fail "$told: $property reads \"$value\", under C.UTF-8 \"$title\":"
                cat "$work/$name.names" "$work/$name.names.log" >&2
            fi
        done
    done
    ;;
stale-displays)
    # A display number that no X server serves here: nothing answers on it.
    number=199
    while DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; do
        number=$((number + 1))
    done
    mkdir -m 700 "$work/runtime"
    snapshot stale_x11 "DISPLAY=:$number, not served" LANG=C.UTF-8 "DISPLAY=:$number"
    tells_unopened_display stale_x11 ":$number"
    snapshot stale_wayland "WAYLAND_DISPLAY=tonarik-no-compositor, not served" LANG=C.UTF-8 \
        WAYLAND_DISPLAY=tonarik-no-compositor "XDG_RUNTIME_DIR=$work/runtime"
    tells_unopened_display stale_wayland tonarik-no-compositor
    ;;
*)
    echo "usage: $0 <run script> <build folder> locales|stale-displays" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
