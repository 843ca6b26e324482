#!/bin/sh
# Where the program's start-up goes: builds tonarik_startup_marks, the program with marks along
# its start-up, and runs it on a private virtual X server inside a private session bus, once
# untimed and then the number of times given (11 unless told). Prints the median of each mark in
# milliseconds since main() began, with the processor time before main(). With --instructions it
# runs the program once under callgrind instead, and prints the instructions carried out up to
# each mark since the one before: a count that the machine's load does not change.
# Usage: scripts/startup-marks.sh [--instructions] <build folder> [runs]
set -eu
instructions=0
if [ "${1:-}" = "--instructions" ]; then
    instructions=1
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--instructions] <build folder> [runs]" >&2
    exit 2
fi
here=$(dirname "$0")
build="$1"
runs="${2:-11}"
program="$build/bench/tonarik_startup_marks"

if [ "$instructions" -eq 1 ] && ! command -v valgrind >/dev/null 2>&1; then
    echo "--instructions needs callgrind (Debian package valgrind)" >&2
    exit 1
fi
if ! log=$(cmake --build "$build" --target tonarik_startup_marks 2>&1); then
    echo "$log" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

in_a_session() {
    "$here/on-virtual-display.sh" 1024x768x24 dbus-run-session -- sh -c "$1" sh "$program" \
        "$runs" "$work" 2>/dev/null
}

if [ "$instructions" -eq 1 ]; then
    # The untimed run warms the caches; under callgrind each mark writes out its own counts.
    # shellcheck disable=SC2016 # expanded by the shell inside the session
    in_a_session 'QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1
        QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$3/counts" "$1" \
            >/dev/null 2>&1'
    printf "%-14s %14s\n" "mark" "instructions"
    for counts in $(find "$work" -name 'counts.*' | sort -t. -k2 -n); do
        step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$counts")
        printf "%-14s %14s\n" "$step" "$(sed -n 's/^summary: //p' "$counts")"
    done
    exit 0
fi

# shellcheck disable=SC2016 # expanded by the shell inside the session
in_a_session 'for run in $(seq 0 "$2"); do
        QT_QPA_PLATFORM=xcb "$1" 2>&1 >/dev/null | sed -n "s/^startup-mark /$run /p"
    done' >"$work/marks"

# Run 0 warms the caches and is left out; the marks keep the order of the first timed run.
awk '
$1 > 0 {
    if (!($2 in count))
        order[++steps] = $2
    values[$2, ++count[$2]] = $3
}
END {
    printf "%-14s %10s\n", "mark", "median ms"
    for (s = 1; s <= steps; s++) {
        step = order[s]
        n = count[step]
        for (i = 1; i <= n; i++)
            sorted[i] = values[step, i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        printf "%-14s %10.2f\n", step, median
    }
}' "$work/marks"
