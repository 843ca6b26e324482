#!/bin/sh
# Builds the benchmarks and runs them on a private virtual X server, then prints one table: every
# figure beside a reference measured in the same run, their ratio, and the goal where there is
# one. Start-up and memory are measured twice: inside a private session bus, as on a desktop,
# and with no bus, every program told so. Goals are reported, never enforced: only a benchmark
# that cannot run, or a process of the run left running after it, fails the script.
# BENCH_QUICK=1 makes a smoke run of a few seconds with rough figures.
# Usage: scripts/bench.sh <build folder>
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 <build folder>" >&2
    exit 2
fi
here=$(dirname "$0")
# shellcheck source=scripts/desktop-environment.sh
. "$here/desktop-environment.sh"
build="$1"
bench="$build/bench"

# The build's own output is shown only when it fails, so that the table stands alone.
if ! log=$(cmake --build "$build" --target tonarik tonarik_blankwindow tonarik_textwindow \
    tonarik_bench_startup tonarik_bench_refresh tonarik_bench_menu tonarik_bench_lookup \
    tonarik_bench_color tonarik_bench_loupe 2>&1); then
    echo "$log" >&2
    exit 1
fi

quick=""
if [ "${BENCH_QUICK:-0}" = "1" ]; then
    quick="--quick"
fi

screen="1024x768x24"
on_virtual_display() {
    "$here/on-virtual-display.sh" "$screen" "$@"
}

rows=$(mktemp)
messages=$(mktemp)
trap 'rm -f "$rows" "$messages"' EXIT

# Every process of the run carries this in its environment, however it was started, so that one
# left running afterwards is found: a bus daemon, a virtual X server, a program.
TONARIK_BENCH_RUN="$$.$(date +%s%N)"
export TONARIK_BENCH_RUN

# The start-up benchmark on a virtual X server, through the command given first (the setting).
# shellcheck disable=SC2086 # $quick is one option or none
startup_in() {
    on_virtual_display "$@" "$bench/tonarik_bench_startup" $quick \
        "$build/app/tonarik" "$bench/tonarik_blankwindow" "$bench/tonarik_textwindow"
}

# Runs one benchmark, unless one before it failed. What the benchmarks and the buses say on their
# error stream is shown only when one fails.
status=0
measure() {
    [ "$status" -eq 0 ] || return 0
    "$@" >>"$rows" 2>>"$messages" || status=$?
}

# As on a desktop: one private session bus, which every start of the run finds.
measure startup_in dbus-run-session --
# No bus, and the D-Bus library of every program told so, so that none starts one.
measure startup_in env DBUS_SESSION_BUS_ADDRESS=disabled:
# shellcheck disable=SC2086 # $quick is one option or none
measure on_virtual_display dbus-run-session -- env QT_QPA_PLATFORM=xcb \
    "$bench/tonarik_bench_refresh" $quick
# shellcheck disable=SC2086
measure on_virtual_display dbus-run-session -- env QT_QPA_PLATFORM=xcb \
    "$bench/tonarik_bench_menu" $quick
for scale in 1 2; do
    # shellcheck disable=SC2086
    measure on_virtual_display dbus-run-session -- env QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale "$bench/tonarik_bench_loupe" $quick
done
# shellcheck disable=SC2086
measure "$bench/tonarik_bench_lookup" $quick
# shellcheck disable=SC2086
measure "$bench/tonarik_bench_color" $quick

# The processes of the run still there, as "<pid> <name>" lines. They are looked for without the
# mark, so that the search does not find itself, and given a second to end: every process the
# run starts has ended by the time its starter has, while a bus that a program autolaunched
# stays for seconds after its X server.
mark="TONARIK_BENCH_RUN=$TONARIK_BENCH_RUN"
unset TONARIK_BENCH_RUN
left_running() {
    grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | while read -r environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
    done
}
tries=0
while left=$(left_running) && [ -n "$left" ] && [ "$tries" -lt 20 ]; do
    tries=$((tries + 1))
    sleep 0.05
done
if [ "$status" -ne 0 ]; then
    cat "$messages" >&2
    exit "$status"
fi

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
echo
echo "Benchmarks: build type ${build_type:-unknown}, Qt platform xcb on Xvfb $screen."
if [ -n "$quick" ]; then
    echo "Quick smoke run (BENCH_QUICK=1): few runs and steps, so the figures are rough."
fi
echo

# Lines the tab-separated rows up under a header, as a Markdown table.
awk -F '\t' '
BEGIN {
    split("Figure|Measured|Reference|Reference measured|Ratio|Goal|Verdict", header, "|")
    columns = 7
    for (c = 1; c <= columns; c++) {
        cell[0, c] = header[c]
        width[c] = length(header[c])
    }
}
{
    count++
    for (c = 1; c <= columns; c++) {
        cell[count, c] = $c
        if (length($c) > width[c])
            width[c] = length($c)
    }
}
function line(r,    c, text) {
    text = "|"
    for (c = 1; c <= columns; c++)
        text = text sprintf(" %-" width[c] "s |", cell[r, c])
    print text
}
END {
    line(0)
    text = "|"
    for (c = 1; c <= columns; c++) {
        rule = ""
        for (i = 0; i < width[c] + 2; i++)
            rule = rule "-"
        text = text rule "|"
    }
    print text
    for (r = 1; r <= count; r++)
        line(r)
}' "$rows"

if [ -n "$left" ]; then
    echo "the benchmarks left these processes running:" >&2
    echo "$left" >&2
    exit 1
fi
