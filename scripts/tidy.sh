#!/bin/sh
# Runs clang-tidy, with the checks of .clang-tidy, over every source file of the project, on the
# compile commands of the clang build (which it configures and builds first, so that the files Qt
# generates exist). Any finding fails it.
# Usage: scripts/tidy.sh
set -eu
cd "$(dirname "$0")/.."
cmake --preset clang >/dev/null
cmake --build --preset clang
# The project's own sources, not the files that Qt's tools generate in the build folder.
run-clang-tidy -p build/clang -quiet \
    "^$(pwd)/(about|app|assets|bench|color|output|pickers|platform|tests|tools|window)/.*\.cpp$"
