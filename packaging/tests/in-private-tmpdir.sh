#!/bin/sh
# Runs a command with a temporary folder of its own, and removes that folder afterwards with
# whatever the command left in it, so that the package checks leave nothing in the system's
# temporary folder: lintian leaves a mldbm-elf-* folder behind on every run, and Qt, run as root
# where no login session made a runtime folder, a runtime-root. The command's exit status is the
# script's.
# Usage: in-private-tmpdir.sh <command> [argument...]
set -eu
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
status=0
TMPDIR="$private" "$@" || status=$?
exit "$status"
