#!/bin/sh
# Every target of the Makefile is listed by `make help` and has a row in the README's table of
# commands, and every row there names a target.
# Usage: check-command-lists.sh <top of the source tree>
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 <top of the source tree>" >&2
    exit 2
fi
top="$1"

# Rules read "name:" or "name: prerequisites"; variables ("BUILD := ...") do not count.
targets=$(sed -n 's/^\([a-z][a-z0-9-]*\):\([^=].*\)\{0,1\}$/\1/p' "$top/Makefile")
help=$(make --no-print-directory -s -C "$top" help)
# The table's rows begin "| `./dev.sh <target>` |".
# shellcheck disable=SC2016 # the backquotes are the README's own
rows=$(sed -n 's/^| `\.\/dev\.sh \([a-z0-9-]*\)` |.*/\1/p' "$top/README.md")

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

[ -n "$targets" ] || fail "found no target in the Makefile"
for target in $targets; do
    printf '%s\n' "$help" | grep -q "^make $target\( \|$\)" ||
        fail "make help does not list $target"
    printf '%s\n' "$rows" | grep -qx "$target" || fail "the README's table has no row for $target"
done
for row in $rows; do
    printf '%s\n' "$targets" | grep -qx "$row" ||
        fail "the README's table names $row, which the Makefile does not have"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures command list(s) out of step with the Makefile" >&2
    exit 1
fi
# shellcheck disable=SC2086 # one line of the names
echo "make help and the README list every target:" $targets
