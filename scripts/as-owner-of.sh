#!/bin/sh
# Runs a command as the current user where a folder can be written to, and through sudo where
# only root can write there: "make install" into /usr/local works from a user with sudo as
# well as from root, and leaves the build folder owned by whoever built it.
# Usage: scripts/as-owner-of.sh <folder> <command...>
set -eu
folder="$1"
shift
# The folder may not exist yet: the nearest one above it that does decides.
probe="$folder"
while [ ! -d "$probe" ]; do
    probe=$(dirname "$probe")
done
if [ -w "$probe" ]; then
    exec "$@"
elif command -v sudo >/dev/null 2>&1; then
    exec sudo "$@"
else
    echo "$folder can be written only by root, and sudo is not installed: run this as root" >&2
    exit 1
fi
