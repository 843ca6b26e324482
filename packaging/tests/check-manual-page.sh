#!/bin/sh
# The manual page formats without a warning from man or groff, in a UTF-8 locale that every
# Debian machine has, whatever the caller's own locale.
# Usage: check-manual-page.sh <tonarik.1.gz>
set -eu
page="$1"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/man.log"; then
    echo "FAIL: man cannot format $page:" >&2
    failures=$((failures + 1))
fi
if [ -s "$work/man.log" ]; then
    echo "FAIL: man --warnings has remarks on $page:" >&2
    cat "$work/man.log" >&2
    failures=$((failures + 1))
fi
gzip -dc "$page" >"$work/page.1"
if ! LC_ALL=C.UTF-8 groff -k -ww -man -Tutf8 -z "$work/page.1" 2>"$work/groff.log" ||
    [ -s "$work/groff.log" ]; then
    echo "FAIL: groff -ww has remarks on $page:" >&2
    cat "$work/groff.log" >&2
    failures=$((failures + 1))
fi

# The sections a reader of this program's page looks for.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -q "^$section\$" "$work/page.txt" || {
        echo "FAIL: the manual page has no section $section" >&2
        failures=$((failures + 1))
    }
done
for variable in QT_SCALE_FACTOR QT_QPA_PLATFORM; do
    grep -q "$variable" "$work/page.txt" || {
        echo "FAIL: the manual page does not name $variable" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1
echo "$page: formats cleanly"
