#!/bin/sh
# Takes away what scripts/install.sh put into a prefix: every file CMake installed, then each
# folder the install made, where nothing else has been put into it since.
# Usage: scripts/uninstall.sh <build folder> <prefix>
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 <build folder> <prefix>" >&2
    exit 2
fi
here=$(dirname "$0")
build="$1"
prefix="$2"
if [ ! -f "$build/install_manifest.txt" ]; then
    echo "nothing was installed from $build" >&2
    exit 1
fi
"$here/as-owner-of.sh" "$prefix" xargs rm -f -- <"$build/install_manifest.txt"
# Of the folders the install made, this prefix's, the deepest first, so that a folder emptied of
# folders goes too; the list keeps those of other prefixes.
created="$build/install_created_folders.txt"
if [ -f "$created" ]; then
    under_prefix='$0 == prefix || index($0, prefix "/") == 1'
    awk -v prefix="$prefix" "$under_prefix" "$created" | sort -r | while read -r folder; do
        [ ! -d "$folder" ] || printf '%s\n' "$folder"
    done | "$here/as-owner-of.sh" "$prefix" xargs -r rmdir --ignore-fail-on-non-empty --
    awk -v prefix="$prefix" "!($under_prefix)" "$created" >"$created.new"
    mv "$created.new" "$created"
fi
