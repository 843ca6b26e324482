#!/bin/sh
# Makes the .deb from the build folder into a folder of its own, so that the checks read a
# package made from the binary just built and nothing left over from an earlier run.
# Usage: make-package.sh <cpack> <build folder> <output folder>
set -eu
if [ $# -ne 3 ]; then
    echo "usage: $0 <cpack> <build folder> <output folder>" >&2
    exit 2
fi
cpack="$1"
build="$2"
out="$3"

rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out"

count=$(find "$out" -maxdepth 1 -name '*.deb' | wc -l)
if [ "$count" -ne 1 ]; then
    echo "make-package: expected one .deb in $out, found $count" >&2
    exit 1
fi
