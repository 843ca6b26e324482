#!/bin/sh
# Set-up in one command on a fresh Debian 12 machine: installs make where it is missing, then
# runs the Makefile target given; with none, or with help, it lists them all.
set -eu
cd "$(dirname "$0")"
if ! command -v make >/dev/null 2>&1; then
    scripts/install-deps.sh build
fi
exec make "${@:-help}"
