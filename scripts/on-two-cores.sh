#!/bin/sh
# Runs a command on two processors, as on a small machine, and returns its exit status: on the
# first two of those this process may use, or on all of them where it may use no more.
# Usage: scripts/on-two-cores.sh <command> [argument...]
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [argument...]" >&2
    exit 2
fi
# The processors allowed, as the kernel lists them: "0-14", or "0,2,4-7".
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
two=$(echo "$allowed" | awk -F, '{
    n = 0
    for (i = 1; i <= NF && n < 2; i++) {
        split($i, span, "-")
        last = (span[2] == "") ? span[1] : span[2]
        for (cpu = span[1]; cpu <= last && n < 2; cpu++)
            picked[n++] = cpu
    }
    printf "%s", picked[0]
    if (n > 1)
        printf ",%s", picked[1]
}')
if [ -z "$two" ] || ! command -v taskset >/dev/null 2>&1; then
    exec "$@"
fi
exec taskset -c "$two" "$@"
