# Sourced by the scripts that run programs on a virtual display, once they have set `here` to
# their own folder: clears every variable that scripts/desktop-variables lists, so that what the
# programs show and measure there is the same from a desktop's terminal as from a bare console.
# shellcheck shell=sh
# shellcheck disable=SC2154 # `here` is the sourcing script's
while read -r variable; do
    case "$variable" in
    "" | "#"*) ;;
    *) unset "$variable" ;;
    esac
done <"$here/desktop-variables"
