#!/bin/sh
# Installs a build into a prefix as the package installs it, the program stripped of its debug
# information, and notes in the build folder each folder that the install makes, so that
# scripts/uninstall.sh takes away those of them it leaves empty.
# Usage: scripts/install.sh <build folder> <prefix>
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 <build folder> <prefix>" >&2
    exit 2
fi
here=$(dirname "$0")
build="$1"
prefix="$2"

# The folders the install writes into, learnt from an install into a folder of its own.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cmake --install "$build" --prefix "$staging" >/dev/null
# An install over an earlier one adds to the folders that the earlier one made.
created="$build/install_created_folders.txt"
{
    [ ! -f "$created" ] || cat "$created"
    (cd "$staging" && find . -type d | sed 's|^\.||') | while read -r folder; do
        [ -d "$prefix$folder" ] || printf '%s\n' "$prefix$folder"
    done
} | sort -u >"$created.new"
mv "$created.new" "$created"

"$here/as-owner-of.sh" "$prefix" cmake --install "$build" --prefix "$prefix" --strip
