#!/bin/sh
# Checks what the .deb holds and what its control fields say.
# Usage: check-package-contents.sh <output folder> <app id> <version> "<icon sizes>"
set -eu
if [ $# -ne 4 ]; then
    echo "usage: $0 <output folder> <app id> <version> \"<icon sizes>\"" >&2
    exit 2
fi
here=$(dirname "$0")
deb=$("$here/package-file.sh" "$1")
id="$2"
version="$3"
icon_sizes="$4"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
# Entries read "./usr/bin/tonarik"; keep the path alone.
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$listing"

expect_file() {
    grep -qxF "$1" "$listing" || fail "the package holds no $1"
}

expect_file /usr/bin/tonarik
expect_file "/usr/share/applications/$id.desktop"
expect_file "/usr/share/metainfo/$id.metainfo.xml"
for size in $icon_sizes; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expect_file "/usr/share/icons/hicolor/scalable/apps/$id.svg"
expect_file /usr/share/doc/tonarik/copyright
expect_file /usr/share/doc/tonarik/changelog.gz
expect_file /usr/share/man/man1/tonarik.1.gz

# Nothing built for the tests or the benchmarks may travel with the program.
extra=$(grep -v -e '/$' "$listing" | grep -v -e '^/usr/bin/tonarik$' \
    -e "^/usr/share/applications/$id.desktop\$" -e "^/usr/share/metainfo/$id.metainfo.xml\$" \
    -e "^/usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/$id.png\$" \
    -e "^/usr/share/icons/hicolor/scalable/apps/$id.svg\$" \
    -e '^/usr/share/doc/tonarik/copyright$' -e '^/usr/share/doc/tonarik/changelog.gz$' \
    -e '^/usr/share/man/man1/tonarik.1.gz$' || true)
[ -z "$extra" ] || fail "the package holds files it should not: $extra"

field() {
    dpkg-deb -f "$deb" "$1"
}

# dpkg-shlibdeps names the libraries the binary links against, with their versions.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$library (>= " ||
        fail "Depends does not name $library with a version: $depends"
done

[ "$(field Recommends)" = "qt6-wayland" ] || fail "Recommends is '$(field Recommends)'"
[ "$(field Section)" = "graphics" ] || fail "Section is '$(field Section)'"
[ "$(field Package)" = "tonarik" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -q '^[^<]*[^ <][^<]* <[^<>@ ]*@[^<> ]*>$' ||
    fail "Maintainer is not 'Name <address>': '$(field Maintainer)'"

# The binary is stripped: debugging sections stay in the build folder.
unpacked=$(mktemp -d)
trap 'rm -f "$listing"; rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
file -b "$unpacked/usr/bin/tonarik" | grep -q ', stripped' ||
    fail "the packaged binary is not stripped: $(file -b "$unpacked/usr/bin/tonarik")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of $deb failed" >&2
    exit 1
fi
echo "$deb: contents and control fields as expected"
