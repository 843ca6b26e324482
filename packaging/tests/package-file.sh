#!/bin/sh
# Prints the path of the one .deb that make-package.sh left in a folder.
# Usage: package-file.sh <output folder>
set -eu
deb=$(find "$1" -maxdepth 1 -name '*.deb' | head -n 1)
if [ -z "$deb" ]; then
    echo "no .deb in $1: the package was not made" >&2
    exit 1
fi
echo "$deb"
