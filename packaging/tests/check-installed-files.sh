#!/bin/sh
# Installs the build into a temporary prefix and checks the desktop integration there: the
# desktop entry and the AppStream file pass their validators, the entry's program and icon are
# where a desktop looks for them, and the program looks for its libraries only where the system
# keeps them.
# Usage: check-installed-files.sh <cmake> <build folder> <app id> "<icon sizes>"
set -eu
if [ $# -ne 4 ]; then
    echo "usage: $0 <cmake> <build folder> <app id> \"<icon sizes>\"" >&2
    exit 2
fi
cmake="$1"
build="$2"
id="$3"
icon_sizes="$4"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"

# Both validators print nothing but their verdict on a clean file.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop"
[ -z "$report" ] || fail "desktop-file-validate has remarks on $id.desktop: $report"
echo "desktop-file-validate $id.desktop: ${report:-no remarks}"

report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate rejects $id.metainfo.xml"
echo "appstreamcli validate --no-net $id.metainfo.xml:"
echo "$report"
if printf '%s\n' "$report" | grep -q '^ *[EW]: '; then
    fail "appstreamcli validate has errors or warnings on $id.metainfo.xml"
fi

# A key of a group of the desktop entry: of [Desktop Entry] unless another group is named.
entry() {
    group="${2:-Desktop Entry}"
    awk -v key="$1" -v group="[$group]" '
        /^\[/ { within = ($0 == group); next }
        within && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
    ' "$desktop"
}

[ "$(entry Exec)" = "tonarik" ] || fail "Exec is '$(entry Exec)'"
[ -x "$prefix/bin/tonarik" ] || fail "no program at bin/tonarik"
# The program looks for Qt and the C library where the system keeps them, and nowhere first.
search_path=$(readelf -d "$prefix/bin/tonarik" | grep -E '[(](RPATH|RUNPATH)[)]' || true)
[ -z "$search_path" ] || fail "the program carries a library search path: $search_path"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not the id"
[ "$(entry Name)" = "Тонарик" ] || fail "Name is '$(entry Name)'"
# Cyrillic letters are the two-byte UTF-8 sequences that start with 0xD0 or 0xD1.
entry Comment | LC_ALL=C grep -q "$(printf '[\320\321]')" ||
    fail "Comment is not in Russian: '$(entry Comment)'"
# The launcher's menu of the icon offers a pick from the screen onto the clipboard.
[ "$(entry Actions)" = "pick;" ] || fail "Actions is '$(entry Actions)'"
[ "$(entry Exec "Desktop Action pick")" = "tonarik --pick --copy" ] ||
    fail "the pick action runs '$(entry Exec "Desktop Action pick")'"
[ "$(entry Name "Desktop Action pick")" = "Взять цвет с экрана" ] ||
    fail "the pick action is named '$(entry Name "Desktop Action pick")'"
[ -n "$(entry 'Name[en]' "Desktop Action pick")" ] || fail "the pick action has no English name"
main_category=$(entry Categories | cut -d ';' -f 1)
[ "$main_category" = "Graphics" ] || fail "the first category is '$main_category'"

for size in $icon_sizes; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}-pixel icon"
        continue
    fi
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}-pixel icon is $(file -b "$icon")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
if [ -f "$svg" ]; then
    file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' ||
        fail "the scalable icon is $(file -b "$svg")"
else
    fail "no scalable icon"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installed files failed" >&2
    exit 1
fi
echo "installed files: as expected"
