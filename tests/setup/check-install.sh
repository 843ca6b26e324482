#!/bin/sh
# The install and uninstall commands into a prefix of the test's own: the install puts the
# program there stripped, as the package does, with its manual page; the uninstall takes away
# every file and every folder that the install made, twice installed or once, and leaves alone a
# folder that was there before. The build folder's own record of an install made by its user is
# kept and put back.
# Usage: check-install.sh <top of the source tree> <build folder>
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 <top of the source tree> <build folder>" >&2
    exit 2
fi
scripts="$1/scripts"
build="$2"
work=$(mktemp -d)
kept="install_manifest.txt install_created_folders.txt"
for record in $kept; do
    [ ! -f "$build/$record" ] || cp -p "$build/$record" "$work/$record"
done
# shellcheck disable=SC2317 # run by the trap
restore() {
    for record in $kept; do
        rm -f "$build/$record"
        [ ! -f "$work/$record" ] || cp -p "$work/$record" "$build/$record"
    done
    rm -rf "$work"
}
trap restore EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A prefix that does not exist yet, installed into twice.
fresh="$work/fresh"
"$scripts/install.sh" "$build" "$fresh" >/dev/null
"$scripts/install.sh" "$build" "$fresh" >/dev/null
[ -x "$fresh/bin/tonarik" ] || fail "no program in $fresh/bin"
case "$(file -b "$fresh/bin/tonarik")" in
*", stripped"*) ;;
*) fail "the installed program is not stripped: $(file -b "$fresh/bin/tonarik")" ;;
esac
[ -f "$fresh/share/man/man1/tonarik.1.gz" ] || fail "no manual page in $fresh/share/man/man1"
"$scripts/uninstall.sh" "$build" "$fresh" >/dev/null
[ ! -e "$fresh" ] || fail "the uninstall left behind: $(cd "$fresh" && find . | tr '\n' ' ')"

# A prefix with one of its folders there before.
lived_in="$work/lived-in"
mkdir -p "$lived_in/share/man/man1"
"$scripts/install.sh" "$build" "$lived_in" >/dev/null
"$scripts/uninstall.sh" "$build" "$lived_in" >/dev/null
left=$(cd "$lived_in" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./share ./share/man ./share/man/man1 " ] ||
    fail "the uninstall did not leave exactly the folders that were there before: $left"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s) of the install or the uninstall" >&2
    exit 1
fi
echo "install and uninstall: stripped, with the manual page, and nothing left behind"
