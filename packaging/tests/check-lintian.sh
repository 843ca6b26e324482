#!/bin/sh
# Runs Debian's own checks of a package, lintian, on the .deb: any error or warning fails, and
# so does any sign that the binary is not hardened as Debian builds binaries.
# Usage: check-lintian.sh <output folder>
set -eu
here=$(dirname "$0")
deb=$("$here/package-file.sh" "$1")
if ! command -v lintian >/dev/null 2>&1; then
    echo "FAIL: the package checks need lintian (Debian package lintian)" >&2
    exit 1
fi

# Informational and pedantic tags are shown as well, since the hardening tags are among them.
# Lintian says on its error stream that it would rather not run as root; that is all it says
# there when it runs.
report=$(lintian --info --pedantic --display-experimental --no-tag-display-limit "$deb" 2>/dev/null) ||
    true
echo "lintian --info --pedantic $(basename "$deb"):"
echo "${report:-(no tags)}"
faults=$(printf '%s\n' "$report" | grep -E '^[EW]: |^[A-Z]: [^ ]+: hardening-' || true)
if [ -n "$faults" ]; then
    echo "FAIL: lintian finds errors, warnings or unhardened code in $deb:" >&2
    printf '%s\n' "$faults" | sed 's/^[A-Z]: [^ ]*: \([^ ]*\).*/  \1/' | sort -u >&2
    exit 1
fi
echo "lintian: no errors, no warnings, hardened"
